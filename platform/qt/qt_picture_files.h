#pragma once

#include "platform/picture_file.h"

namespace lumora::platform::qt {

// SVG through Qt's SVG generator (the picture's pixels as its units, text as text) and PNG
// through a QImage of twice the picture's size; both drawn on a white ground.
class QtPictureFiles final : public PictureFiles {
public:
    PictureFileResult write(const std::filesystem::path& file, PictureFormat format, Size picture,
                            const PictureDrawing& draw) override;
};

}  // namespace lumora::platform::qt
