#include "platform/scripted/scripted_printers.h"

#include <fstream>

namespace lumora::platform::scripted {
namespace {

// Output between startDocument and endDocument goes to the current page; a page begins at the
// start of the document and after each endPage, once something is drawn (or the page is ended).
class ScriptedPrinterContext final : public PrinterContext {
public:
    ScriptedPrinterContext(PrinterDescription printer, Size pageSize, const ScriptedFonts& fonts,
                           std::vector<std::unique_ptr<PrintedDocument>>& documents)
        : printer_(std::move(printer)), pageSize_(pageSize), fonts_(fonts), documents_(documents) {}

    int verticalResolution() const override { return pageSize_.height; }
    void startDocument(std::string_view name) override {
        documents_.push_back(
            std::make_unique<PrintedDocument>(PrintedDocument{printer_, std::string(name), {}, 0, false}));
        document_ = documents_.back().get();
        newPagePending_ = true;
    }
    void endPage() override {
        if (!page()) return;
        ++document_->endedPages;
        newPagePending_ = true;
    }
    void endDocument() override {
        if (document_) document_->ended = true;
        document_ = nullptr;
    }

    void selectFont(Font font) override { font_ = font; }
    FontMetrics fontMetrics() const override { return fonts_.fixedPitch; }
    int textWidth(std::string_view text) const override {
        return fonts_.fixedPitch.averageCharWidth * static_cast<int>(text.size());
    }
    void textOut(Point leftTop, std::string_view text) override {
        if (auto* p = page()) p->textOut(leftTop, text);
    }
    void selectPen(const Pen& pen) override { pen_ = pen; }
    void moveTo(Point to) override { current_ = to; }
    void lineTo(Point to) override {
        if (auto* p = page()) p->lineTo(to);
        current_ = to;
    }
    void copyFrom(const Surface& from, Rect source, Point to) override {
        if (auto* p = page()) p->copyFrom(from, source, to);
    }
    // Drawn with the screen's fonts, as a window draws it.
    void drawPicture(Size picture, Rect target, const PictureDrawing& draw) override {
        if (auto* p = page()) p->drawPicture(picture, target, fonts_.system, fonts_.fixedPitch, draw);
    }
    std::unique_ptr<MemorySurface> createMemorySurface(Size size) const override {
        return std::make_unique<RecordingSurface>(size, fonts_.fixedPitch, fonts_.fixedPitch);
    }

private:
    // The page that output goes to, begun on demand with the font, pen and point in force;
    // nullptr outside a document.
    RecordingSurface* page() {
        if (!document_) return nullptr;
        if (newPagePending_) {
            auto fresh = std::make_unique<RecordingSurface>(pageSize_, fonts_.fixedPitch, fonts_.fixedPitch);
            fresh->selectFont(font_);
            fresh->selectPen(pen_);
            fresh->moveTo(current_);
            document_->pages.push_back(std::move(fresh));
            newPagePending_ = false;
        }
        return document_->pages.back().get();
    }

    PrinterDescription printer_;
    Size pageSize_;
    const ScriptedFonts& fonts_;
    std::vector<std::unique_ptr<PrintedDocument>>& documents_;
    PrintedDocument* document_ = nullptr;
    bool newPagePending_ = false;
    Font font_ = Font::Default;
    Pen pen_;
    Point current_;
};

}  // namespace

std::unique_ptr<PrinterContext> ScriptedPrinters::open(const PrinterDescription& printer) {
    opened_.push_back(printer);
    if (!usableDevices.contains(printer.device)) return nullptr;
    return std::make_unique<ScriptedPrinterContext>(printer, pageSize, fonts_, documents_);
}

PictureFileResult ScriptedPictureFiles::write(const std::filesystem::path& file, PictureFormat format, Size picture,
                                              const PictureDrawing& draw) {
    if (failing) return {PictureFileStatus::Failed, "No space left on device"};
    auto drawing = std::make_unique<RecordingSurface>(picture, fonts_.system, fonts_.fixedPitch);
    draw(*drawing);
    std::ofstream(file) << (format == PictureFormat::Svg ? "scripted SVG picture\n" : "scripted PNG picture\n");
    written_.push_back({file, format, std::move(drawing)});
    return {};
}

}  // namespace lumora::platform::scripted
