#pragma once

#include "platform/dialog.h"
#include "platform/handles.h"

// The numbers by which menu items reach their window and dialog controls their procedure.
namespace lumora::resources {

namespace command {
// Menu "LUMORA_1" of the main window.
inline constexpr platform::CommandId fileNew = 101;
inline constexpr platform::CommandId fileSave = 103;
inline constexpr platform::CommandId fileSaveAs = 104;
inline constexpr platform::CommandId fileExport = 107;  // "&Export Results..."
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
inline constexpr platform::CommandId savePicture = 604;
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

// Top-level positions of menu "GRAPH".
inline constexpr int graphPrint = 0;  // "&Print"; "&Help" follows it
}  // namespace position

// The controls of the dialogs. OK and Cancel are the window system's own (platform/dialog.h);
// the edit fields are numbered per dialog from 101.
namespace control {
inline constexpr platform::ControlId ok = platform::okId;
inline constexpr platform::ControlId cancel = platform::cancelId;
inline constexpr platform::ControlId help = 510;  // "&Help!" of the data-entry dialogs

// "CASE_1": one size parameter.
namespace sizeParameter {
inline constexpr platform::ControlId x = 101;
inline constexpr platform::ControlId m = 102;
inline constexpr platform::ControlId k = 103;
}  // namespace sizeParameter

// "CASE_2": one radius at one wavelength.
namespace radius {
inline constexpr platform::ControlId r = 101;
inline constexpr platform::ControlId wavelength = 102;
inline constexpr platform::ControlId m = 103;
inline constexpr platform::ControlId k = 104;
}  // namespace radius

// "CASE_3": a range of size parameters.
namespace sizeParameterRange {
inline constexpr platform::ControlId xMin = 101;
inline constexpr platform::ControlId xMax = 102;
inline constexpr platform::ControlId dx = 103;
inline constexpr platform::ControlId m = 104;
inline constexpr platform::ControlId k = 105;
}  // namespace sizeParameterRange

// "CASE_4": a range of radii at one wavelength.
namespace radiusRange {
inline constexpr platform::ControlId rMin = 101;
inline constexpr platform::ControlId rMax = 102;
inline constexpr platform::ControlId dr = 103;
inline constexpr platform::ControlId wavelength = 104;
inline constexpr platform::ControlId m = 105;
inline constexpr platform::ControlId k = 106;
}  // namespace radiusRange

// The fields every size-distribution dialog ("ID_1" to "ID_9") shares. "ID_8" lacks R-MIN,
// R-MAX and the number density.
namespace distribution {
inline constexpr platform::ControlId rMin = 101;
inline constexpr platform::ControlId rMax = 102;
inline constexpr platform::ControlId nhalv = 103;
inline constexpr platform::ControlId delta = 104;  // the exit tolerance
inline constexpr platform::ControlId wavelength = 105;
inline constexpr platform::ControlId m = 106;
inline constexpr platform::ControlId k = 107;
inline constexpr platform::ControlId numberDensity = 108;  // liquid water content in "ID_6"
// Each distribution's own parameters.
inline constexpr platform::ControlId rBar = 110;  // log-normal and hybrid
inline constexpr platform::ControlId sigma = 111;
inline constexpr platform::ControlId pwr = 112;  // hybrid
inline constexpr platform::ControlId a = 110;    // double exponential
inline constexpr platform::ControlId b = 111;
inline constexpr platform::ControlId q = 112;
inline constexpr platform::ControlId exponent = 111;  // power law
inline constexpr platform::ControlId rc = 110;        // modified gamma and fog
inline constexpr platform::ControlId alpha = 111;
inline constexpr platform::ControlId gamma = 112;
inline constexpr platform::ControlId rainRate = 110;  // Marshall-Palmer
}  // namespace distribution

// "Options_1".
namespace options {
inline constexpr platform::ControlId crossSections = 101;  // check box
inline constexpr platform::ControlId ncheck = 103;
inline constexpr platform::ControlId nang = 105;
}  // namespace options

// "pscale" and "prtpos", the print settings of the graphs.
namespace printSetting {
inline constexpr platform::ControlId x = 101;
inline constexpr platform::ControlId y = 102;
}  // namespace printSetting
}  // namespace control

}  // namespace lumora::resources
