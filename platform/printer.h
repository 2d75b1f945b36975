#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/surface.h"

namespace lumora::platform {

// A printer as the system profile describes it: "device,driver,port".
struct PrinterDescription {
    std::string device;  // the printer's name
    std::string driver;  // "pdf" writes a PDF file; any other value names a system printer
    std::string port;    // for "pdf", the file to write
    friend bool operator==(const PrinterDescription&, const PrinterDescription&) = default;
};

// Splits at the first two commas; parts that are missing come back empty.
PrinterDescription parsePrinterDescription(std::string_view text);

// A printer device context: a Surface whose output goes to pages of a document.
// Its default font is fixed-pitch, so columns of report text line up on paper.
class PrinterContext : public Surface {
public:
    // Height of the printable page in device pixels (raster lines).
    virtual int verticalResolution() const = 0;
    virtual void startDocument(std::string_view name) = 0;
    // Ends the current page; the next output begins a new one.
    virtual void endPage() = 0;
    // Ends the document and hands it to the printer (or writes the file).
    virtual void endDocument() = 0;
    // Puts a picture on the current page: `draw` gets a surface that takes the drawing calls of
    // a window of `picture` pixels, with the screen's fonts and their metrics, and maps them onto
    // the `target` rectangle of printer pixels. Lines and text stay lines and text at the
    // printer's resolution; nothing is drawn outside `target`.
    virtual void drawPicture(Size picture, Rect target, const PictureDrawing& draw) = 0;
};

class Printers {
public:
    virtual ~Printers() = default;
    // nullptr when the description names no usable printer.
    virtual std::unique_ptr<PrinterContext> open(const PrinterDescription& printer) = 0;
};

// The printer the system profile names (section "Windows", key "Device", at most 80 characters,
// ",,," when missing), opened; nullptr when it names no usable printer.
std::unique_ptr<PrinterContext> findPrinter(const Profiles& profiles, Printers& printers);

}  // namespace lumora::platform
