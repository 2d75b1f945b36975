#include "batch/terminal_progress.h"

#include "model/number_text.h"

namespace lumora::batch {
namespace {

constexpr std::string_view eraseToLineEnd = "\x1b[K";

void put(std::FILE* out, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

}  // namespace

std::string progressText(std::string_view model, const RunProgress& progress) {
    std::string text(model);
    if (progress.distribution) {
        text += ": level " + std::to_string(progress.level) + " of " + std::to_string(progress.levels) + ", " +
                std::to_string(progress.radiiDone) + " radii done";
    } else {
        text += ": " + std::to_string(progress.sizesDone) + " of " + std::to_string(progress.sizeCount) + " sizes done";
    }
    const double seconds = std::chrono::duration<double>(progress.elapsed).count();
    return text + ", " + fixedText(seconds, 0, 1) + " s";
}

void TerminalProgress::runProgress(const RunProgress& progress) {
    put(terminal_, "\r" + progressText(model_, progress) + std::string(eraseToLineEnd));
    shown_ = true;
}

void TerminalProgress::wipe() {
    if (!shown_) return;
    put(terminal_, "\r" + std::string(eraseToLineEnd));
    shown_ = false;
}

}  // namespace lumora::batch
