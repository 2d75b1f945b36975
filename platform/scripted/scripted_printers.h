#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/scripted/recording_surface.h"

namespace lumora::platform::scripted {

struct PrintedDocument {
    PrinterDescription printer;
    std::string name;
    std::vector<std::unique_ptr<RecordingSurface>> pages;
    bool ended = false;  // endDocument was called
};

// Printers that record their documents. A description names a usable printer when its device
// is one of `usableDevices`.
class ScriptedPrinters final : public Printers {
public:
    static constexpr std::string_view defaultDevice = "Scripted Printer";

    explicit ScriptedPrinters(const ScriptedFonts& fonts) : fonts_(fonts) {}

    std::set<std::string> usableDevices{std::string(defaultDevice)};
    Size pageSize{510, 660};  // printable pixels; the height is the vertical resolution

    std::unique_ptr<PrinterContext> open(const PrinterDescription& printer) override;

    const std::vector<PrinterDescription>& opened() const { return opened_; }
    const std::vector<std::unique_ptr<PrintedDocument>>& documents() const { return documents_; }

private:
    const ScriptedFonts& fonts_;
    std::vector<PrinterDescription> opened_;
    std::vector<std::unique_ptr<PrintedDocument>> documents_;
};

}  // namespace lumora::platform::scripted
