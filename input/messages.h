#pragma once

// Every message box of the input side: its text, caption, buttons and icon, each in this one
// place. Captions stand exactly as shown, blanks included; "\n" is the line feed between two
// lines of a text.

#include <string>
#include <string_view>

#include "platform/message_box.h"

namespace lumora {

struct Message {
    std::string_view text;
    std::string_view caption;
    platform::MessageButtons buttons = platform::MessageButtons::Ok;
    platform::MessageIcon icon = platform::MessageIcon::None;
};

// Where the checks show their boxes: the window system's boxes and the window that owns them
// (the open dialog, or the main window at start-up).
class MessageOwner {
public:
    MessageOwner(platform::MessageBoxes& boxes, platform::WindowHandle window) : boxes_(boxes), window_(window) {}

    platform::Answer show(const Message& message) const { return show(message, message.text); }
    // The message with a text built at the time (the radius advisories).
    platform::Answer show(const Message& message, std::string_view text) const;

private:
    platform::MessageBoxes& boxes_;
    platform::WindowHandle window_;
};

// "Overwrite file: <name> ?" before a save replaces an existing file: Yes, No (the default
// button) or Cancel. Saving the results and saving a graph's picture ask it.
platform::MessageBoxRequest overwriteQuestion(platform::WindowHandle owner, std::string_view name);

namespace messages {

using platform::MessageButtons;
using platform::MessageIcon;

// The checks of the data-entry dialogs. "X-min must be at least 0.01!" names 0.01 although the
// lower bound is 0.0001; it stands as the users know it.
inline constexpr Message sizeParameter{"Cannot handle X < 0.0001 or X > 400.", " Sorry !"};
inline constexpr Message xMin{"X-min must be at least 0.01!", "X-min Check"};
inline constexpr Message xMaxLimit{"This version limited to X-max <= 400.0", "X-max Check"};
inline constexpr Message xMaxBelowXMin{"X-max must be larger than X-min!", "X-max < Xmin Check"};
inline constexpr Message xStep{"X increment must be > 0", "X Incrment Check"};
inline constexpr Message rStep{"Increment for radii must be positive!", "Second Range Error !"};
inline constexpr Message wavelength{"Wavelength must not be zero or negative!", " Wavelength Check "};
inline constexpr Message radiusSize{"Radius value is out of usable range!", "Radius Value Check"};
inline constexpr Message realIndex{"Real part of refractive index must be > 0!", "Refractive Index Check"};
inline constexpr Message imagIndex{"Imag. part of refractive index must be >= 0!", "Refractive Index Check"};
// Optical indices stay below about 20 in both parts; 1000 leaves room for microwave and metal
// indices, and beyond it the series would need more terms than a run can wait for.
inline constexpr Message realIndexTooLarge{"Real part of refractive index must be <= 1000!\n(allowed: 0 < m <= 1000)",
                                           "Refractive Index Check"};
inline constexpr Message imagIndexTooLarge{"Imag. part of refractive index must be <= 1000!\n(allowed: 0 <= k <= 1000)",
                                           "Refractive Index Check"};
inline constexpr Message sizeCount{"Cannot handle fewer than 1 or more than 101 sizes", " Sorry !"};
inline constexpr Message printScales{"Negative or zero scaling factors not allowed!", " error !"};
inline constexpr Message printOffsets{"Negative offsets not allowed!", " error !"};

// The radius advisories: the text is the start below, the advised limit, then adviceEnd.
inline constexpr Message rMinAdvice{"For best results, R-min should be >= ", "Check R-min",
                                    MessageButtons::YesNoCancel};
inline constexpr Message rMaxAdvice{"For best results, R-max should be <= ", "Checking R-max",
                                    MessageButtons::YesNoCancel};
inline constexpr std::string_view adviceEnd = "!\nAccept value as entered ?";
inline constexpr Message rMaxBelowRMin{"R-max must be > R-min!", "R-max Check"};

// The fields every size distribution shares.
inline constexpr Message numberDensity{"Particle Number density must be > zero!", "Number Density Error !"};
inline constexpr Message nhalv{"NHALV must be > zero!", "Data Error !"};
inline constexpr Message nhalvLongRun{"WARNING: NHALV > 9 MAY REQUIRE\nVERY LONG RUN TIMES", "WARNING",
                                      MessageButtons::Ok, MessageIcon::Exclamation};
inline constexpr Message delta{"Tolerance level (delta) must be > zero!", "Convergence Tolerance Level Value Error !"};
inline constexpr Message deltaLarge{"Tolerance level seems rather large\nbut accepted as entered anyway.",
                                    "W A R N I N G"};

// The distributions' own parameters.
inline constexpr Message rBar{"Value of R-BAR must be > zero!", "R-BAR Error !"};
inline constexpr Message sigma{"Value of SIGMA must be > zero!", "SIGMA Error !"};
inline constexpr Message sigmaIsOne{"Value of SIGMA must not be 1!", "SIGMA Error !"};
inline constexpr Message q{"Value of Q must lie between 0 and 1.0!", "Double Exponential Data Error!"};
inline constexpr Message rc{"Value of Rc must be > zero!", "Rc Error !"};
inline constexpr Message gammaIsZero{"Value of GAMMA must not be zero!", "GAMMA Error !"};
inline constexpr Message rainRate{"Rain rate must be > zero!", "Rainrate Error !"};
inline constexpr Message junctionRadius{"R-MIN (junction radius) must be > zero!", "R-MIN Error !"};
inline constexpr Message c3Unusable{"UNUSABLE VALUE OF C3 FOR HYBRID MODEL.\nPLEASE RE-EVALUATE YOUR INPUT DATA.",
                                    "FATAL PROBLEM FOR HYBRID MODEL"};
// Values each accepted on its own whose constants are no finite numbers (extreme magnitudes).
inline constexpr Message constantsOutOfRange{"Values too large or too small for this model - please re-enter!",
                                             "Distribution Data Error !"};

// A field whose text is no number the program can hold; the text is built by unreadableText.
inline constexpr Message unreadableNumber{"", "Number Check"};

// Options.
inline constexpr Message nangNegative{"Number of angles must be > 0 !", "Error in number of pfn angles !"};
inline constexpr Message nangTooLarge{"Number of angles must be <= 181 !", "Error in number of pfn angles!"};
inline constexpr Message ncheckNegative{"NCHECK must be > 0!", "Error in value of NCHECK!", MessageButtons::Ok,
                                        MessageIcon::Exclamation};

// The question before the settings file is written; its text is the question of the dialog that
// asks (Options asks saveNangAndNcheck).
inline constexpr Message saveSettings{"", "SAVE CHANGES ?", MessageButtons::YesNo, MessageIcon::Question};
inline constexpr std::string_view saveNangAndNcheck = "Save new NANG and NCHECK values in LUMORA.INI?";

// The settings file.
inline constexpr Message saveFailed{"Save Failed.", "* OOPS ! SORRY!*"};
inline constexpr Message badSettingsFile{"Bad or missing data in LUMORA.INI - all data ignored!",
                                         "* LUMORA.INI PROBLEM ENCOUNTERED ! *", MessageButtons::Ok,
                                         MessageIcon::Exclamation};

}  // namespace messages

// How a field's text failed to be read as a number.
enum class ReadFault {
    notANumber,  // letters, a comma, a second point, nothing at all ...
    outOfRange,  // a number beyond the range the field is held in
};

// "Cannot read '0,01' as a number for Imaginary refractive index (k)", with a line of advice:
// a comma is answered with the decimal point, a number out of range with the range.
std::string unreadableText(std::string_view typed, std::string_view fieldName, bool wholeNumber, ReadFault fault);

// The names by which the refusal of an unreadable field names it: its label, as short as it can
// be said.
namespace fieldName {
inline constexpr std::string_view sizeParameter = "Size Parameter";
inline constexpr std::string_view realIndex = "Real refractive index (m)";
inline constexpr std::string_view imagIndex = "Imaginary refractive index (k)";
inline constexpr std::string_view radius = "Radius (any units)";
inline constexpr std::string_view wavelengthSameUnits = "Wavelength (same units)";
inline constexpr std::string_view xMin = "Minimum Mie-Size (Xmin)";
inline constexpr std::string_view xMax = "Maximum Mie-Size (Xmax)";
inline constexpr std::string_view dx = "Mie-Size Increment (DX)";
inline constexpr std::string_view rMinRange = "Minimum Radius (Rmin)";
inline constexpr std::string_view rMaxRange = "Maximum Radius (Rmax)";
inline constexpr std::string_view dr = "Radius Increment (DR)";
inline constexpr std::string_view wavelength = "Wavelength";
// The size distributions.
inline constexpr std::string_view rMin = "R-MIN";
inline constexpr std::string_view rMax = "R-MAX";
inline constexpr std::string_view nhalv = "NHALV";
inline constexpr std::string_view delta = "Exit tolerance (delta)";
inline constexpr std::string_view numberDensity = "Number density";
inline constexpr std::string_view liquidWaterContent = "Liq. Water Content";
inline constexpr std::string_view wavelengthUm = "Wavelength (um)";
inline constexpr std::string_view realIndexShort = "Real Index (m)";
inline constexpr std::string_view imagIndexShort = "Imag. Index (k)";
inline constexpr std::string_view rBar = "R-BAR";
inline constexpr std::string_view sigma = "SIGMA";
inline constexpr std::string_view pwr = "PWR";
inline constexpr std::string_view a = "A";
inline constexpr std::string_view b = "B";
inline constexpr std::string_view q = "Q";
inline constexpr std::string_view exponent = "exponent";
inline constexpr std::string_view rc = "Rc";
inline constexpr std::string_view alpha = "ALPHA";
inline constexpr std::string_view gamma = "GAMMA";
inline constexpr std::string_view rainRate = "Rainrate (mm/hr)";
// Options and the print settings.
inline constexpr std::string_view nang = "No. of angles (NANG)";
inline constexpr std::string_view ncheck = "NCHECK";
inline constexpr std::string_view xScale = "X-axis scale factor";
inline constexpr std::string_view yScale = "Y-axis scale-factor";
inline constexpr std::string_view xOffset = "X-axis origin offset";
inline constexpr std::string_view yOffset = "Y-axis origin offset";
}  // namespace fieldName

}  // namespace lumora
