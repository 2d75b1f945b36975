#pragma once

// "Save Picture..." of the graph windows: the graph as an SVG or a PNG file.

#include <optional>
#include <string_view>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"

namespace lumora::graphs {

struct PictureSavingServices {
    platform::FileDialogs& fileDialogs;
    platform::MessageBoxes& messageBoxes;
    platform::PictureFiles& pictureFiles;
    platform::WindowHandle owner;  // the graph window: owner of the file dialog and the boxes
};

// The format a file name asks for by its extension, in any case: ".svg" or ".png".
std::optional<platform::PictureFormat> pictureFormatOf(std::string_view fileName);

// Asks for a file name and writes the graph drawn by `draw` (a window picture of `picture`
// pixels) there, in the format its extension names. Another extension is refused with a message,
// and the file dialog comes back; so it does after a refused overwrite (No) and after a failed
// write, which says why. Cancel in the file dialog or to the overwrite question ends the command.
void savePictureFile(const platform::PictureDrawing& draw, platform::Size picture,
                     const PictureSavingServices& services);

}  // namespace lumora::graphs
