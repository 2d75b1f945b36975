#include "platform/console/console_services.h"

#include <string>

#include "platform/console/interrupt.h"

namespace lumora::platform::console {

void ConsolePump::dispatchWaiting() {
    if (takeInterrupt()) onInterrupt_();
}

void StreamConsole::write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

void StreamHelpViewer::showIndex(std::string_view file, WindowHandle) {
    const std::string line = "Help: " + std::string(file) + "\n";
    std::fwrite(line.data(), 1, line.size(), out_);
}

}  // namespace lumora::platform::console
