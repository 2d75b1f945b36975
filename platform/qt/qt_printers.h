#pragma once

#include <QPrinter>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/message_box.h"
#include "platform/printer.h"

namespace lumora::platform::qt {

// Printers through Qt's print support: a system (CUPS) printer by its device name, or a PDF
// file when the driver is "pdf". The port names the file; without one the printout goes to a
// new file in `pdfFolder` (lumora-print.pdf, lumora-print-2.pdf, ...) and a box tells the user
// where it went, or that it could not be written.
class QtPrinters final : public Printers {
public:
    QtPrinters(MessageBoxes& boxes, std::filesystem::path pdfFolder)
        : boxes_(boxes), pdfFolder_(std::move(pdfFolder)) {}
    std::unique_ptr<PrinterContext> open(const PrinterDescription& printer) override;

private:
    MessageBoxes& boxes_;
    std::filesystem::path pdfFolder_;
};

// A printer context on a printer Qt has set up: pages, resolution and paper are the printer's.
std::unique_ptr<PrinterContext> printerContextOn(std::unique_ptr<QPrinter> printer);

// What the system profile says when it has no printer entry of its own: the system's default
// printer, or, when there is none, a PDF file without a name, so a new one in the PDF folder.
std::string describeDefaultPrinter();

}  // namespace lumora::platform::qt
