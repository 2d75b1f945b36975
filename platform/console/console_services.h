#pragma once

#include <cstdio>
#include <functional>

#include "platform/console.h"
#include "platform/help_viewer.h"
#include "platform/message_pump.h"
#include "platform/window.h"

namespace lumora::platform::console {

// The pump of a program without windows: nothing is ever waiting, except an interrupt (Ctrl+C,
// interrupt.h), which it hands to `onInterrupt` as a window would hand on the STOP command.
class ConsolePump final : public MessagePump {
public:
    explicit ConsolePump(std::function<void()> onInterrupt) : onInterrupt_(std::move(onInterrupt)) {}
    void dispatchWaiting() override;

private:
    std::function<void()> onInterrupt_;
};

// The main window of a program without a display: it owns the message boxes by its handle and
// ignores everything else asked of it.
class ConsoleWindow final : public Window {
public:
    WindowHandle handle() const override { return WindowHandle{1}; }
    void show() override {}
    bool exists() const override { return true; }
    void setCaption(std::string_view) override {}
    void move(Point) override {}
    void resize(Size) override {}
    Size clientSize() const override { return {}; }
    void invalidate(Erase) override {}
    void updateNow() override {}
    // The batch program prints its progress itself (batch/terminal_progress.h).
    void showStatus(const StatusLine&) override {}
    Menu* menu() override { return nullptr; }
    Scroller* scroller() override { return nullptr; }
    void destroy() override {}
};

// The text console and the help viewer write to `out` (standard error).
class StreamConsole final : public Console {
public:
    explicit StreamConsole(std::FILE* out) : out_(out) {}
    void write(std::string_view text) override;

private:
    std::FILE* out_;
};

class StreamHelpViewer final : public HelpViewer {
public:
    explicit StreamHelpViewer(std::FILE* out) : out_(out) {}
    // Names the help file, which a program without a display cannot show.
    void showIndex(std::string_view file, WindowHandle owner) override;

private:
    std::FILE* out_;
};

}  // namespace lumora::platform::console
