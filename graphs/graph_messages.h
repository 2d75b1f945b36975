#pragma once

// Every message box of the graphs, each text and caption in this one place. The refusals of the
// print-setting dialogs and the settings file's boxes are the input side's (input/messages.h).

#include <string>
#include <string_view>

#include "input/messages.h"

namespace lumora::graphs::messages {

// A size graph command without a drawable series; owned by the main window.
inline constexpr Message notEnoughSizes{"Not enough sizes available for drawing graphs",
                                        "Cannot Draw Graph of Q or C vs sizes"};
// Cross sections whose smallest value is 0 have no decades; owned by the size graph.
inline constexpr Message minimumNotPositive{
    "Can't draw graph for this case because\nminimum C-value is zero and Log(Cmin) is\nundefined.",
    "Insurmountable Problem Found"};
// The phase function command when the angular arrays hold no intensities that have logarithms
// (no angles, or a value of 0); owned by the main window.
inline constexpr Message noIntensities{
    "No intensities available for drawing the phase function:\nrun a model with scattering angles first.",
    "Cannot Draw Phase Function Graph"};
// Begin print before the window kind has a picture; owned by the graph window.
inline constexpr Message bitmapNotFound{"BitMap Not Found", "Error"};
// Begin print when the scale factors shrink the picture below one printer dot either way.
inline constexpr Message degenerateStretch{
    "The scale factors make the printed graph less than one dot wide or high.\nPlease enter larger scale factors.",
    "Cannot Print Graph"};

// "Save Picture..." with a file name whose extension names no picture format.
inline constexpr Message pictureFormat{
    "A graph is saved as an SVG or a PNG picture:\nplease end the file name with .svg or .png.", "Picture Not Saved",
    platform::MessageButtons::Ok, platform::MessageIcon::Exclamation};
// A picture file that could not be written; the text names the file and the system's reason.
inline constexpr Message pictureNotSaved{"", "Picture Not Saved", platform::MessageButtons::Ok,
                                         platform::MessageIcon::Exclamation};
inline std::string pictureNotSavedText(std::string_view file, std::string_view reason) {
    return "The picture could not be saved as " + std::string(file) + ":\n" + std::string(reason) +
           "\n\nPlease choose another name.";
}

// The questions before the print settings are written to the settings file.
inline constexpr std::string_view saveScaleFactors = "Save new scale factors in LUMORA.INI?";
inline constexpr std::string_view savePrintOffsets = "Save new print offsets in LUMORA.INI?";  // size graph
inline constexpr std::string_view saveOffsetValues = "Save new offset values in LUMORA.INI?";  // phase graph

}  // namespace lumora::graphs::messages
