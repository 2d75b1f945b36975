#pragma once

// The batch program's progress report on a terminal: one line on standard error, rewritten in
// place while a run computes, and wiped before any other text goes there.

#include <cstdio>
#include <string>
#include <string_view>

#include "driver/run_progress.h"
#include "platform/message_box.h"

namespace lumora::batch {

// "fog: level 7 of 12, 129 radii done, 1.3 s" or "size-range: 3 of 101 sizes done, 0.8 s".
std::string progressText(std::string_view model, const RunProgress& progress);

class TerminalProgress final : public ProgressListener {
public:
    TerminalProgress(std::FILE* terminal, std::string_view model) : terminal_(terminal), model_(model) {}

    // Rewrites the line: carriage return, the text, and "erase to the end of the line".
    void runProgress(const RunProgress& progress) override;
    // Clears the line when one is shown, so the next text starts at the left edge.
    void wipe();

private:
    std::FILE* terminal_;
    std::string_view model_;
    bool shown_ = false;
};

// Message boxes that wipe the progress line before the box is written.
class BoxesOverProgress final : public platform::MessageBoxes {
public:
    BoxesOverProgress(platform::MessageBoxes& boxes, TerminalProgress& progress) : boxes_(boxes), progress_(progress) {}
    platform::Answer show(const platform::MessageBoxRequest& request) override {
        progress_.wipe();
        return boxes_.show(request);
    }

private:
    platform::MessageBoxes& boxes_;
    TerminalProgress& progress_;
};

}  // namespace lumora::batch
