#include <array>

#include "resources/ids.h"
#include "resources/parts.h"

namespace lumora::resources::parts {
namespace {

using platform::MenuEntry;
using platform::MenuEntryKind;
using platform::MenuTemplate;

constexpr MenuEntry item(std::string_view text, platform::CommandId id) { return {MenuEntryKind::Command, text, id}; }
constexpr MenuEntry separator() { return {MenuEntryKind::Separator, {}, 0}; }
constexpr MenuEntry popup(std::string_view text, std::span<const MenuEntry> entries, bool rightAligned = false) {
    return {MenuEntryKind::Popup, text, 0, entries, rightAligned};
}

constexpr std::array fileEntries{
    item("&New", command::fileNew),
    item("&Save", command::fileSave),
    item("Save &as...", command::fileSaveAs),
    item("&Export Results...", command::fileExport),
    separator(),
    item("&Print...", command::filePrint),
    separator(),
    item("E&xit", command::fileExit),
};

// Positions 0 to 10 are the model positions the check mark follows.
constexpr std::array modelEntries{
    item("Single Mie Si&ze-Parameter", command::modelSingleSize),
    item("A Ran&ge of Mie Size-Parameters", command::modelSizeRange),
    item("&Single Radius and Wavelength", command::modelSingleRadius),
    item("A &Range of Radii at a Single Wavelength", command::modelRadiusRange),
    item("&Modified Gamma Distribution", command::modelModifiedGamma),
    item("Modified Gamma &Fog Model", command::modelGammaFog),
    item("&Log-Normal Distribution", command::modelLogNormal),
    item("&Power Law Distribution", command::modelPowerLaw),
    item("M&arshall-Palmer Rain Model", command::modelRain),
    item("&Hybrid log-normal/power law", command::modelHybrid),
    item("&Double Exponential Distribution", command::modelDoubleExponential),
};

constexpr std::array sizeGraphEntries{
    item("&Extinction Q or C vs size", command::graphExtinction),
    item("&Scattering Q or C vs size", command::graphScattering),
    item("&Absorption Q or C vs size", command::graphAbsorption),
    item("&Backscatter Q or C vs size", command::graphBackscatter),
    separator(),
    item("All &Four", command::graphAllFour),
};

constexpr std::array graphEntries{
    popup("&Q's or C's", sizeGraphEntries),
    item("&Phase Function", command::graphPhaseFunction),
};

constexpr std::array helpEntries{
    item("Index", command::helpIndex),
    item("&Startup info", command::helpStartup),
    item("He&lp on Help", command::helpOnHelp),
    item("&About Lumora", command::helpAbout),
};

constexpr std::array mainBar{
    popup("&File", fileEntries),   popup("&Model", modelEntries),     item("&Options", command::options),
    popup("&Graph", graphEntries), item("R&eset", command::reset),    item("&Run", command::run),
    item("&STOP!", command::stop), popup("&Help", helpEntries, true),
};

constexpr std::array graphPrintEntries{
    item("Scale &factors", command::printScaleFactors),
    item("Set &Offsets", command::printOffsets),
    separator(),
    item("&Begin print", command::printBegin),
    separator(),
    item("Save &Picture...", command::savePicture),
};

constexpr std::array graphHelpEntries{
    item("&Scaling info", command::infoScaling),
    item("Printing &offset info", command::infoOffsets),
};

constexpr std::array graphBar{popup("&Print", graphPrintEntries), popup("&Help", graphHelpEntries)};

constexpr std::array all{MenuTemplate{"LUMORA_1", mainBar}, MenuTemplate{"GRAPH", graphBar}};

}  // namespace

std::span<const MenuTemplate> menus() { return all; }

}  // namespace lumora::resources::parts
