#pragma once

// The settings that apply to every model and the graph-printing settings, each value with the text
// the settings file receives. The values given here are the program's defaults, before the
// settings file is read; the main window and initModelData start from them.

#include <cstdint>
#include <functional>
#include <string>

namespace lumora {

struct Settings {
    std::int16_t NANG = 37;        // number of scattering angles, 0..181
    std::string nangText = " 37";  // right-aligned in 3 characters
    std::int16_t NCHECK = 20;      // slice size of the scattering routine
    std::string ncheckText = "20";
    bool crossSectionOption = false;  // radius runs report cross sections
};

struct PrintSettings {
    float printScaleX = 1.0f;
    std::string printScaleXText = "1.0";
    float printScaleY = 1.0f;
    std::string printScaleYText = "1.0";
    float printOffsetX = 0.0f;
    std::string printOffsetXText = "0";
    float printOffsetY = 0.0f;
    std::string printOffsetYText = "0";
};

// Reads the settings file into the settings and reports success; on failure it changes nothing.
using SettingsReader = std::function<bool(Settings&, PrintSettings&)>;

// The text kept with NANG and NCHECK once set: the decimal form right-aligned in 3 characters.
std::string settingText(std::int16_t value);

}  // namespace lumora
