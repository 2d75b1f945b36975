#include "platform/qt/qt_icon.h"

#include <QImage>

#include <algorithm>

namespace lumora::platform::qt {

QPixmap pixmapOf(const IconTemplate& icon) {
    int width = icon.rows.empty() ? 0 : static_cast<int>(icon.rows.front().size());
    QImage picture(width, static_cast<int>(icon.rows.size()), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        std::string_view row = icon.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < std::min(width, static_cast<int>(row.size())); ++x) {
            auto colour = std::ranges::find(icon.palette, row[static_cast<std::size_t>(x)], &IconColour::key);
            if (colour != icon.palette.end()) picture.setPixel(x, y, colour->argb);
        }
    }
    return QPixmap::fromImage(picture);
}

}  // namespace lumora::platform::qt
