#pragma once

#include <QPrinter>

#include <memory>
#include <string>

#include "platform/printer.h"

namespace lumora::platform::qt {

// Printers through Qt's print support: a system (CUPS) printer by its device name, or a PDF
// file when the driver is "pdf" (the port names the file).
class QtPrinters final : public Printers {
public:
    std::unique_ptr<PrinterContext> open(const PrinterDescription& printer) override;
};

// A printer context on a printer Qt has set up: pages, resolution and paper are the printer's.
std::unique_ptr<PrinterContext> printerContextOn(std::unique_ptr<QPrinter> printer);

// What the system profile says when it has no printer entry of its own: the system's default
// printer, or a PDF file in the home folder when there is none.
std::string describeDefaultPrinter();

}  // namespace lumora::platform::qt
