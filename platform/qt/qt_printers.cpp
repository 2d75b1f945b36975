#include "platform/qt/qt_printers.h"

#include <QPrinterInfo>

#include <optional>
#include <system_error>

#include "platform/names.h"
#include "platform/qt/qt_surface.h"

namespace lumora::platform::qt {
namespace {

// PDF files are laid out for a printer of 300 dots per inch.
constexpr int pdfResolution = 300;

// Told once, when a document that was started has ended, whether it was written.
using DocumentEnded = std::function<void(bool written)>;

class QtPrinterContext final : public QtDrawing<PrinterContext> {
public:
    QtPrinterContext(std::unique_ptr<QPrinter> printer, DocumentEnded ended)
        : printer_(std::move(printer)), ended_(std::move(ended)) {}
    ~QtPrinterContext() override { finish(); }

    int verticalResolution() const override { return printer_->height(); }
    void startDocument(std::string_view name) override {
        if (documentOpen_) return;
        printer_->setDocName(toQt(name));
        documentOpen_ = true;
        // Fails when the file cannot be written; the drawing calls then do nothing.
        painter_.begin(printer_.get());
        newPagePending_ = false;
    }
    void endPage() override {
        if (!painter_.isActive()) return;
        beginPendingPage();
        newPagePending_ = true;
    }
    void endDocument() override {
        if (!documentOpen_) return;
        const bool written = finish();
        if (ended_) ended_(written);
    }
    void drawPicture(Size picture, Rect target, const PictureDrawing& draw) override {
        if (!painter_.isActive() || picture.width <= 0 || picture.height <= 0) return;
        beginPendingPage();
        QTransform placement;
        placement.translate(target.left, target.top);
        placement.scale(static_cast<double>(target.width) / picture.width,
                        static_cast<double>(target.height) / picture.height);
        QtPictureSurface surface(painter_, placement, picture);
        draw(surface);
    }

protected:
    void paint(const std::function<void(QPainter&)>& draw) override {
        if (!painter_.isActive()) return;
        beginPendingPage();
        painter_.save();
        draw(painter_);
        painter_.restore();
    }
    const QPaintDevice& device() const override { return *printer_; }
    QFont fontOf(Font font) const override {
        if (font == Font::FixedPitch) return screenFont(Font::FixedPitch);
        if (!font_) font_ = printerFont(*printer_, printer_->height());
        return *font_;
    }

private:
    // Ends the document; whether it was written.
    bool finish() {
        documentOpen_ = false;
        return painter_.isActive() && painter_.end();
    }

    // A page is only begun when something goes on it, so ending the last page adds no blank one.
    void beginPendingPage() {
        if (newPagePending_) printer_->newPage();
        newPagePending_ = false;
    }

    std::unique_ptr<QPrinter> printer_;
    DocumentEnded ended_;
    mutable std::optional<QFont> font_;
    QPainter painter_;
    bool documentOpen_ = false;
    bool newPagePending_ = false;
};

std::unique_ptr<QPrinter> pdfPrinter(const std::string& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(toQt(file));
    printer->setResolution(pdfResolution);
    return printer;
}

std::unique_ptr<QPrinter> systemPrinter(const std::string& device) {
    if (device.empty()) return nullptr;
    QPrinterInfo info = QPrinterInfo::printerInfo(toQt(device));
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return printer->isValid() ? std::move(printer) : nullptr;
}

// "lumora-print.pdf", or the first of "lumora-print-2.pdf", "lumora-print-3.pdf", ... that is
// not in `folder`, so that a printout never replaces an earlier one.
std::filesystem::path unusedPrintFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path file = folder / "lumora-print.pdf";
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(file, error)); ++copy)
        file = folder / ("lumora-print-" + std::to_string(copy) + ".pdf");
    return file;
}

// What the user is told after a printout to a file of the program's choosing.
MessageBoxRequest printedToFileMessage(const std::filesystem::path& file, bool written) {
    if (written)
        return {{}, "No printer found - the printout is in the PDF file\n" + file.string(), "* PRINTED TO FILE *"};
    return {{},
            "No printer found, and the PDF file\n" + file.string() + "\ncould not be written!",
            "* PRINTING FAILED *",
            MessageButtons::Ok,
            MessageIcon::Exclamation};
}

}  // namespace

std::unique_ptr<PrinterContext> printerContextOn(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<QtPrinterContext>(std::move(printer), DocumentEnded{});
}

std::unique_ptr<PrinterContext> QtPrinters::open(const PrinterDescription& printer) {
    if (!equalIgnoringCase(printer.driver, "pdf")) {
        auto device = systemPrinter(printer.device);
        return device ? printerContextOn(std::move(device)) : nullptr;
    }
    if (!printer.port.empty()) return printerContextOn(pdfPrinter(printer.port));
    std::filesystem::path file = unusedPrintFile(pdfFolder_);
    return std::make_unique<QtPrinterContext>(pdfPrinter(file.string()), [&boxes = boxes_, file](bool written) {
        boxes.show(printedToFileMessage(file, written));
    });
}

std::string describeDefaultPrinter() {
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    return system.isNull() ? std::string("PDF file,pdf,") : fromQt(system.printerName()) + ",cups,";
}

}  // namespace lumora::platform::qt
