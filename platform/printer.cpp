#include "platform/printer.h"

namespace lumora::platform {
namespace {

// The text up to the next comma, and the rest after it (empty when there is no comma).
std::string_view takeField(std::string_view& rest) {
    auto comma = rest.find(',');
    std::string_view field = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    return field;
}

}  // namespace

PrinterDescription parsePrinterDescription(std::string_view text) {
    PrinterDescription printer;
    printer.device = takeField(text);
    printer.driver = takeField(text);
    printer.port = text;
    return printer;
}

std::unique_ptr<PrinterContext> findPrinter(const Profiles& profiles, Printers& printers) {
    constexpr std::size_t descriptionLength = 80;
    return printers.open(parsePrinterDescription(profiles.readSystem("Windows", "Device", ",,,", descriptionLength)));
}

}  // namespace lumora::platform
