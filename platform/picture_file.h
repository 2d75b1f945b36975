#pragma once

#include <filesystem>
#include <string>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace lumora::platform {

enum class PictureFormat {
    Svg,  // vector: lines as paths, text as text, the picture's pixels as its units
    Png,  // a bitmap of twice the picture's pixels in each direction
};

enum class PictureFileStatus {
    Written,  // the file holds the whole picture
    Failed,   // the file could not be written; `reason` says why
};

struct PictureFileResult {
    PictureFileStatus status = PictureFileStatus::Written;
    std::string reason;
};

// Picture files drawn by the same calls as a window: `draw` gets a surface of `picture` pixels
// with the screen's fonts and their metrics, on a white ground. An existing file is replaced;
// the caller asks first.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    virtual PictureFileResult write(const std::filesystem::path& file, PictureFormat format, Size picture,
                                    const PictureDrawing& draw) = 0;
};

}  // namespace lumora::platform
