#pragma once

#include "platform/handles.h"

// The numbers by which menu items reach their window and dialog controls their procedure.
namespace lumora::resources {

namespace command {
// Menu "LUMORA_1" of the main window.
inline constexpr platform::CommandId fileNew = 101;
inline constexpr platform::CommandId fileSave = 103;
inline constexpr platform::CommandId fileSaveAs = 104;
inline constexpr platform::CommandId filePrint = 106;
inline constexpr platform::CommandId fileExit = 105;
inline constexpr platform::CommandId modelSingleSize = 110;
inline constexpr platform::CommandId modelSizeRange = 130;
inline constexpr platform::CommandId modelSingleRadius = 120;
inline constexpr platform::CommandId modelRadiusRange = 140;
inline constexpr platform::CommandId modelModifiedGamma = 145;
inline constexpr platform::CommandId modelGammaFog = 146;
inline constexpr platform::CommandId modelLogNormal = 141;
inline constexpr platform::CommandId modelPowerLaw = 143;
inline constexpr platform::CommandId modelRain = 148;
inline constexpr platform::CommandId modelHybrid = 149;
inline constexpr platform::CommandId modelDoubleExponential = 142;
inline constexpr platform::CommandId options = 200;
inline constexpr platform::CommandId graphExtinction = 611;
inline constexpr platform::CommandId graphScattering = 612;
inline constexpr platform::CommandId graphAbsorption = 613;
inline constexpr platform::CommandId graphBackscatter = 614;
inline constexpr platform::CommandId graphAllFour = 615;
inline constexpr platform::CommandId graphPhaseFunction = 620;
inline constexpr platform::CommandId reset = 701;
inline constexpr platform::CommandId run = 401;
inline constexpr platform::CommandId stop = 999;
inline constexpr platform::CommandId helpIndex = 510;
inline constexpr platform::CommandId helpStartup = 501;
inline constexpr platform::CommandId helpOnHelp = 506;
inline constexpr platform::CommandId helpAbout = 504;

// Menu "GRAPH" of the graph windows.
inline constexpr platform::CommandId printScaleFactors = 601;
inline constexpr platform::CommandId printOffsets = 602;
inline constexpr platform::CommandId printBegin = 603;
inline constexpr platform::CommandId infoScaling = 605;
inline constexpr platform::CommandId infoOffsets = 606;
}  // namespace command

// Top-level positions of menu "LUMORA_1".
namespace position {
inline constexpr int file = 0;
inline constexpr int model = 1;
inline constexpr int options = 2;
inline constexpr int graph = 3;
inline constexpr int reset = 4;
inline constexpr int run = 5;
inline constexpr int stop = 6;
inline constexpr int help = 7;
}  // namespace position

// Buttons every dialog shares; edit fields are numbered per dialog (101, 102, ...).
namespace control {
inline constexpr platform::ControlId ok = 1;
inline constexpr platform::ControlId cancel = 2;
inline constexpr platform::ControlId help = 510;
}  // namespace control

}  // namespace lumora::resources
