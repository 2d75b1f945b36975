#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/catalog.h"

namespace lumora::resources {
namespace {

using platform::ControlKind;

// The dialog as lines: its caption and size (when `withSize`), then its controls in order,
// each as kind, id and text; dividing lines are left out.
std::vector<std::string> outlineOf(std::string_view name, bool withSize = true) {
    const auto* dialog = platform::findDialog(catalog(), name);
    if (!dialog) return {"no dialog " + std::string(name)};
    std::string size = " " + std::to_string(dialog->width) + "x" + std::to_string(dialog->height);
    std::vector<std::string> lines{"\"" + std::string(dialog->caption) + "\"" + (withSize ? size : "")};
    for (const auto& control : dialog->controls) {
        std::string text(control.text);
        std::string id = std::to_string(control.id);
        switch (control.kind) {
            case ControlKind::Edit: lines.push_back("edit " + id); break;
            case ControlKind::Button: lines.push_back("button " + id + " " + text); break;
            case ControlKind::DefaultButton: lines.push_back("default " + id + " " + text); break;
            case ControlKind::CheckBox: lines.push_back("check " + id + " " + text); break;
            case ControlKind::Text: lines.push_back(text); break;
            case ControlKind::Icon: lines.push_back("icon " + text); break;
            case ControlKind::EtchedLine: break;
        }
    }
    return lines;
}

using Lines = std::vector<std::string>;

const Lines okCancelHelp{"default 1 &OK", "button 2 &Cancel", "button 510 &Help!"};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DialogTexts, SingleParticleDialogs) {
    EXPECT_EQ(outlineOf("CASE_1"),
              (Lines{"\"Data Entry for Single Mie-Size Case\" 165x92", "Size Parameter", "edit 101",
                     "Real refractive index (m)", "edit 102", "Imaginary refractive index (k)", "edit 103"} +
               okCancelHelp));
    EXPECT_EQ(outlineOf("CASE_2"),
              (Lines{"\"Data Entry for Single Radius Case\" 159x92", "Radius (any units)", "edit 101",
                     "Wavelength (same units)", "edit 102", "Real refractive index (m)", "edit 103",
                     "Imaginary refractive index (k)", "edit 104"} +
               okCancelHelp));
    EXPECT_EQ(outlineOf("CASE_3"),
              (Lines{"\"Data for Looping over Size Parameters\" 158x118", "Minimum Mie-Size (Xmin)", "edit 101",
                     "Maximum Mie-Size (Xmax)", "edit 102", "Mie-Size Increment (DX))", "edit 103",
                     "Real refractive index (m)", "edit 104", "Imaginary refractive index (k)", "edit 105"} +
               okCancelHelp));
    EXPECT_EQ(outlineOf("CASE_4"),
              (Lines{"\"Data for Looping over Radii\" 158x151", "Minimum Radius (Rmin)", "edit 101",
                     "Maximum Radius (Rmax)", "edit 102", "Radius Increment (DR))", "edit 103", "Wavelength",
                     "edit 104", "Real refractive index (m)", "edit 105", "Imaginary refractive index (k)", "edit 106",
                     "NOTE: radii and wavelength must have the same units."} +
               okCancelHelp));
}

// The fields every distribution dialog shares, with the concentration's two labels.
Lines commonFields(const std::string& density, const std::string& unit) {
    return Lines{"R-MIN", "edit 101", "R-MAX", "edit 102", "NHALV", "edit 103", "Exit tolerance", "edit 104",
                 "(\"delta\")", density, unit, "edit 108", "Wavelength (um)", "edit 105", "Real Index (m)", "edit 106",
                 "Imag. Index (k)", "edit 107"} +
           okCancelHelp;
}
const Lines numberDensity = commonFields("Number density", "(particles per cc)");

TEST(DialogTexts, DistributionDialogs) {
    EXPECT_EQ(outlineOf("ID_1"),
              (Lines{"\"Log-Normal Distribution Data Entry\" 197x149", "R-BAR", "edit 110", "SIGMA", "edit 111"} +
               numberDensity));
    EXPECT_EQ(outlineOf("ID_2"), (Lines{"\"Double Exponential Model Data Entry\" 197x149", "A", "edit 110", "B",
                                        "edit 111", "Q", "edit 112"} +
                                  numberDensity));
    EXPECT_EQ(outlineOf("ID_3"),
              (Lines{"\"Power Law Distribution Data Entry\" 197x149", "exponent", "edit 111"} + numberDensity));
    EXPECT_EQ(outlineOf("ID_5"), (Lines{"\"Modified Gamma Distribution Data Entry\" 197x149", "Rc", "edit 110",
                                        "ALPHA", "edit 111", "GAMMA", "edit 112"} +
                                  numberDensity));
    EXPECT_EQ(outlineOf("ID_6"), (Lines{"\"Modified Gamma Fog Model Data Entry\" 197x149", "Rc", "edit 110", "ALPHA",
                                        "edit 111", "GAMMA", "edit 112"} +
                                  commonFields("Liq. Water Content", "(g / cubic meter)")));
    EXPECT_EQ(outlineOf("ID_8"), (Lines{"\"Marshall-Palmer Rain Model\" 144x149", "Rainrate (mm/hr)", "edit 110",
                                        "NHALV", "edit 103", "Exit tolerance", "edit 104", "(\"delta\")",
                                        "Wavelength (um)", "edit 105", "Real Index (m)", "edit 106", "Imag. Index (k)",
                                        "edit 107"} +
                                  okCancelHelp));
    EXPECT_EQ(outlineOf("ID_9"), (Lines{"\"Hybrid Log-normal/Power Law Model\" 197x149", "R-BAR", "edit 110", "SIGMA",
                                        "edit 111", "PWR", "edit 112"} +
                                  numberDensity));
}

TEST(DialogTexts, OptionsDialog) {
    EXPECT_EQ(outlineOf("OPTIONS_1"),
              (Lines{"\"Options\" 142x157", "No. of angles for intensities. (Enter zero to omit , 181 max)", "edit 105",
                     "check 101           Compute Cross-Sections", "(Default is to compute efficiencies [Q's])",
                     "NCHECK", "edit 103"} +
               okCancelHelp));
}

TEST(DialogTexts, GraphPrintDialogs) {
    const Lines okCancel{"default 1 &OK", "button 2 &Cancel"};
    EXPECT_EQ(outlineOf("pscale", false), (Lines{"\"Print Scaling Data\"", "X-axis scale factor", "edit 101",
                                                 "Y-axis scale-factor", "edit 102"} +
                                           okCancel));
    EXPECT_EQ(outlineOf("prtpos", false), (Lines{"\"Print Origin Data\"", "X-axis origin offset", "edit 101",
                                                 "Y-axis origin offset", "edit 102"} +
                                           okCancel));
    EXPECT_EQ(outlineOf("SCALHLP", false),
              (Lines{"\"PRINT SCALING HELP\"",
                     "The display graphs are 400 dots wide and 400 dots high.",
                     "The size of the printed graph is controlled by the number of dots ",
                     "per inch drawn by your printer. If the resolution is 75 dots/inch then the",
                     "graph will be (200/75) inches wide, etc., if the x-axis scale factor is  1.0.",
                     "If that scale factor is 2.0, then the printed graph will be 2(200/75) inches wide",
                     "Note:Printer resolution may differ for the vertical (y) and horizontal(x) directions.",
                     "default 1 &OK"}));
    EXPECT_EQ(outlineOf("POSHLP", false),
              (Lines{"\"PRINTING OFFSET INFORMATION\"", "The printing coordinate origin is at the",
                     "upper left of a page. The actual offset  ", "you get depends on the printer resolution.",
                     "If the resolution is 75 dots/inch and you", "enter an x-offset value of 150, then the",
                     "printed matter will be moved (150/75)", "inches to the right, with similar  y-axis", "behavior.",
                     "default 1 &OK"}));
}

TEST(DialogTexts, InformationDialogs) {
    Lines about = outlineOf("ABOUT_LUMORA", false);
    ASSERT_EQ(about.size(), 6u);
    EXPECT_EQ(about[0], "\"About Lumora\"");
    EXPECT_EQ(about[1], "icon LUMORA_1");
    EXPECT_EQ(about[3], "Version 4.2");
    EXPECT_EQ(about[5], "default 1 &OK");
    Lines startup = outlineOf("startup", false);
    ASSERT_FALSE(startup.empty());
    EXPECT_EQ(startup.back(), "default 1 &OK");
    std::string advice;
    for (const auto& line : startup) advice += line + " ";
    for (const char* point : {"Model menu", "default parameters", "Run", "lumora.hlp", "share/lumora/help"})
        EXPECT_NE(advice.find(point), std::string::npos) << point;
}

TEST(DialogLookUp, NamesAreFoundWhateverTheirCase) {
    for (const char* name : {"case_1", "Case_2", "Case_3", "Case_4", "id_1", "id_2", "id_3", "id_5", "id_6", "id_8",
                             "id_9", "Options_1", "PSCALE", "PrtPos", "scalhlp", "poshlp", "STARTUP", "about_lumora"})
        EXPECT_NE(platform::findDialog(catalog(), name), nullptr) << name;
    EXPECT_EQ(platform::findDialog(catalog(), "ID_4"), nullptr);
    EXPECT_NE(platform::findIcon(catalog(), "lumora_1"), nullptr);
}

}  // namespace
}  // namespace lumora::resources
