#include "platform/qt/qt_picture_files.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {
namespace {

// PNG pictures have twice the window's pixels each way, for print and for screens of high density.
constexpr int pngScale = 2;

void drawOnWhite(QPainter& painter, const QTransform& placement, Size picture, const PictureDrawing& draw) {
    painter.save();
    painter.setTransform(placement);
    painter.fillRect(QRect(0, 0, picture.width, picture.height), Qt::white);
    painter.restore();
    QtPictureSurface surface(painter, placement, picture);
    draw(surface);
}

PictureFileResult failed(const QString& reason) { return {PictureFileStatus::Failed, fromQt(reason)}; }

PictureFileResult writeSvg(QFile& out, Size picture, const PictureDrawing& draw) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(picture.width, picture.height));
    svg.setViewBox(QRect(0, 0, picture.width, picture.height));
    svg.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiY());  // one unit per window pixel
    QPainter painter;
    if (!painter.begin(&svg)) return failed(out.errorString());
    drawOnWhite(painter, QTransform(), picture, draw);
    painter.end();
    return out.error() == QFileDevice::NoError ? PictureFileResult{} : failed(out.errorString());
}

PictureFileResult writePng(QFile& out, Size picture, const PictureDrawing& draw) {
    QImage image(picture.width * pngScale, picture.height * pngScale, QImage::Format_RGB32);
    if (image.isNull()) return failed("The picture is too large.");
    {
        QPainter painter(&image);
        drawOnWhite(painter, QTransform::fromScale(pngScale, pngScale), picture, draw);
    }
    QImageWriter writer(&out, "png");
    return writer.write(image) ? PictureFileResult{} : failed(writer.errorString());
}

}  // namespace

PictureFileResult QtPictureFiles::write(const std::filesystem::path& file, PictureFormat format, Size picture,
                                        const PictureDrawing& draw) {
    QFile out(toQt(file.string()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return failed(out.errorString());
    const PictureFileResult result =
        format == PictureFormat::Svg ? writeSvg(out, picture, draw) : writePng(out, picture, draw);
    out.close();
    if (result.status == PictureFileStatus::Failed) out.remove();
    return result;
}

}  // namespace lumora::platform::qt
