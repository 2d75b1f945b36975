#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::resources {
namespace {

using platform::MenuEntry;
using platform::MenuEntryKind;

// One line per entry, depth-first: indentation by depth, then the text and the id.
// "---" is a separator; a popup has no id.
std::vector<std::string> outline(std::span<const MenuEntry> entries, const std::string& indent = "") {
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
        if (entry.kind == MenuEntryKind::Separator) {
            lines.push_back(indent + "---");
            continue;
        }
        std::string line = indent + std::string(entry.text);
        if (entry.kind == MenuEntryKind::Command) line += " " + std::to_string(entry.id);
        if (entry.rightAligned) line += " (right)";
        lines.push_back(line);
        auto inner = outline(entry.entries, indent + "  ");
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    return lines;
}

std::vector<std::string> outlineOf(std::string_view name) {
    const auto* menu = platform::findMenu(catalog(), name);
    return menu ? outline(menu->bar) : std::vector<std::string>{"no menu " + std::string(name)};
}

TEST(MenuTexts, MainMenu) {
    EXPECT_EQ(outlineOf("LUMORA_1"), (std::vector<std::string>{
                                         "&File",
                                         "  &New 101",
                                         "  &Save 103",
                                         "  Save &as... 104",
                                         "  &Export Results... 107",
                                         "  ---",
                                         "  &Print... 106",
                                         "  ---",
                                         "  E&xit 105",
                                         "&Model",
                                         "  Single Mie Si&ze-Parameter 110",
                                         "  A Ran&ge of Mie Size-Parameters 130",
                                         "  &Single Radius and Wavelength 120",
                                         "  A &Range of Radii at a Single Wavelength 140",
                                         "  &Modified Gamma Distribution 145",
                                         "  Modified Gamma &Fog Model 146",
                                         "  &Log-Normal Distribution 141",
                                         "  &Power Law Distribution 143",
                                         "  M&arshall-Palmer Rain Model 148",
                                         "  &Hybrid log-normal/power law 149",
                                         "  &Double Exponential Distribution 142",
                                         "&Options 200",
                                         "&Graph",
                                         "  &Q's or C's",
                                         "    &Extinction Q or C vs size 611",
                                         "    &Scattering Q or C vs size 612",
                                         "    &Absorption Q or C vs size 613",
                                         "    &Backscatter Q or C vs size 614",
                                         "    ---",
                                         "    All &Four 615",
                                         "  &Phase Function 620",
                                         "R&eset 701",
                                         "&Run 401",
                                         "&STOP! 999",
                                         "&Help (right)",
                                         "  Index 510",
                                         "  &Startup info 501",
                                         "  He&lp on Help 506",
                                         "  &About Lumora 504",
                                     }));
}

TEST(MenuTexts, GraphMenu) {
    EXPECT_EQ(outlineOf("graph"), (std::vector<std::string>{
                                      "&Print",
                                      "  Scale &factors 601",
                                      "  Set &Offsets 602",
                                      "  ---",
                                      "  &Begin print 603",
                                      "  ---",
                                      "  Save &Picture... 604",
                                      "&Help",
                                      "  &Scaling info 605",
                                      "  Printing &offset info 606",
                                  }));
}

TEST(MenuTexts, TopLevelPositionsMatchTheirNames) {
    const auto* menu = platform::findMenu(catalog(), "LUMORA_1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->bar[position::model].text, "&Model");
    EXPECT_EQ(menu->bar[position::run].id, command::run);
    EXPECT_EQ(menu->bar[position::help].text, "&Help");
    const auto* graph = platform::findMenu(catalog(), "GRAPH");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->bar[position::graphPrint].text, "&Print");
}

}  // namespace
}  // namespace lumora::resources
