#include "resources/layout.h"
#include "resources/parts.h"

// The print-setting dialogs of the graph windows and their two information boxes.
namespace lumora::resources::parts {
namespace {

using namespace layout;
using platform::DialogTemplate;

constexpr int settingWidth = 160;
constexpr Column settingColumn{6, 80, 90, 60};

// Two numbers of a graph's print settings, X over Y.
constexpr auto settingFields(std::string_view xLabel, std::string_view yLabel) {
    return join(
        fieldRows(std::array<Field, 2>{{{control::printSetting::x, xLabel}, {control::printSetting::y, yLabel}}},
                  settingColumn, 8, 18),
        buttonRow(okCancel, settingWidth, 46));
}

constexpr auto scaleFactors = settingFields("X-axis scale factor", "Y-axis scale-factor");
constexpr auto offsets = settingFields("X-axis origin offset", "Y-axis origin offset");

constexpr int scalingInfoWidth = 320;
constexpr auto scalingInfo =
    join(textLines(
             std::array<std::string_view, 6>{
                 "The display graphs are 400 dots wide and 400 dots high.",
                 "The size of the printed graph is controlled by the number of dots ",
                 "per inch drawn by your printer. If the resolution is 75 dots/inch then the",
                 "graph will be (200/75) inches wide, etc., if the x-axis scale factor is  1.0.",
                 "If that scale factor is 2.0, then the printed graph will be 2(200/75) inches wide",
                 "Note:Printer resolution may differ for the vertical (y) and horizontal(x) directions.",
             },
             6, 6, scalingInfoWidth - 12, 10),
         buttonRow(okOnly, scalingInfoWidth, 74));

constexpr int offsetInfoWidth = 170;
constexpr auto offsetInfo = join(textLines(
                                     std::array<std::string_view, 8>{
                                         "The printing coordinate origin is at the",
                                         "upper left of a page. The actual offset  ",
                                         "you get depends on the printer resolution.",
                                         "If the resolution is 75 dots/inch and you",
                                         "enter an x-offset value of 150, then the",
                                         "printed matter will be moved (150/75)",
                                         "inches to the right, with similar  y-axis",
                                         "behavior.",
                                     },
                                     6, 6, offsetInfoWidth - 12, 10),
                                 buttonRow(okOnly, offsetInfoWidth, 94));

constexpr std::array all{
    DialogTemplate{"pscale", "Print Scaling Data", settingWidth, 66, scaleFactors},
    DialogTemplate{"prtpos", "Print Origin Data", settingWidth, 66, offsets},
    DialogTemplate{"SCALHLP", "PRINT SCALING HELP", scalingInfoWidth, 94, scalingInfo},
    DialogTemplate{"POSHLP", "PRINTING OFFSET INFORMATION", offsetInfoWidth, 114, offsetInfo},
};

}  // namespace

std::span<const DialogTemplate> graphDialogs() { return all; }

}  // namespace lumora::resources::parts
