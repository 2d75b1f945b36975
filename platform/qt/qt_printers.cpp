#include "platform/qt/qt_printers.h"

#include <QDir>
#include <QPrinterInfo>

#include <optional>

#include "platform/names.h"
#include "platform/qt/qt_surface.h"

namespace lumora::platform::qt {
namespace {

// PDF files are laid out for a printer of 300 dots per inch.
constexpr int pdfResolution = 300;

class QtPrinterContext final : public QtDrawing<PrinterContext> {
public:
    explicit QtPrinterContext(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
    ~QtPrinterContext() override { endDocument(); }

    int verticalResolution() const override { return printer_->height(); }
    void startDocument(std::string_view name) override {
        if (painter_.isActive()) return;
        printer_->setDocName(toQt(name));
        painter_.begin(printer_.get());
        newPagePending_ = false;
    }
    void endPage() override {
        if (!painter_.isActive()) return;
        beginPendingPage();
        newPagePending_ = true;
    }
    void endDocument() override {
        if (painter_.isActive()) painter_.end();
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
    QFont defaultFont() const override {
        if (!font_) font_ = printerFont(*printer_, printer_->height());
        return *font_;
    }

private:
    // A page is only begun when something goes on it, so ending the last page adds no blank one.
    void beginPendingPage() {
        if (newPagePending_) printer_->newPage();
        newPagePending_ = false;
    }

    std::unique_ptr<QPrinter> printer_;
    mutable std::optional<QFont> font_;
    QPainter painter_;
    bool newPagePending_ = false;
};

std::unique_ptr<QPrinter> pdfPrinter(const std::string& file) {
    if (file.empty()) return nullptr;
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

}  // namespace

std::unique_ptr<PrinterContext> printerContextOn(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<QtPrinterContext>(std::move(printer));
}

std::unique_ptr<PrinterContext> QtPrinters::open(const PrinterDescription& printer) {
    auto device = equalIgnoringCase(printer.driver, "pdf") ? pdfPrinter(printer.port) : systemPrinter(printer.device);
    if (!device) return nullptr;
    return printerContextOn(std::move(device));
}

std::string describeDefaultPrinter() {
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) return fromQt(system.printerName()) + ",cups,";
    return "PDF file,pdf," + fromQt(QDir::home().filePath(QStringLiteral("lumora-print.pdf")));
}

}  // namespace lumora::platform::qt
