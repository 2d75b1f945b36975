#pragma once

#include <deque>

#include "platform/message_pump.h"
#include "platform/resource.h"
#include "platform/scripted/handle_source.h"
#include "platform/scripted/scripted_window.h"
#include "platform/window_registry.h"

namespace lumora::platform::scripted {

class ScriptedWindows final : public Windows {
public:
    ScriptedWindows(const ResourceCatalog& catalog, HandleSource& handles, const ScriptedFonts& fonts);

    std::unique_ptr<Window> create(const WindowAttributes& attributes, WindowHandler& handler) override;
    FontMetrics screenFontMetrics(Font font) const override;
    // Delivers the queued user events one by one, painting invalid windows after each, until
    // `main` is destroyed or the queue runs out.
    LoopEnd runMessageLoop(Window& main) override;

    // Queues what the user does next. The message loop takes events in order whatever their
    // call number; the pump's n-th call (counted from the start) takes the events at the front
    // of the queue whose `atPumpCall` is at most n, so 0 means "at the pump's next call".
    void queue(UserEvent event, int atPumpCall = 0);
    std::size_t queued() const { return events_.size(); }

    ScriptedWindow* find(WindowHandle handle) const { return registry_.find(handle); }
    // The window created last that still exists, or nullptr: how a test reaches a window the
    // program opened.
    ScriptedWindow* newest() const { return registry_.newest(); }

    // The pump's work.
    void dispatchDue(int pumpCall);
    void paintInvalid();

    // Kept up to date by ScriptedWindow.
    WindowRegistry<ScriptedWindow>& registry() { return registry_; }

private:
    struct Queued {
        UserEvent event;
        int atPumpCall;
    };
    void deliverFront();

    const ResourceCatalog& catalog_;
    HandleSource& handles_;
    const ScriptedFonts& fonts_;
    WindowRegistry<ScriptedWindow> registry_;
    std::deque<Queued> events_;
};

// The message pump of the scripted window system: each call delivers the due user events and
// paints what they invalidated.
class ScriptedPump final : public MessagePump {
public:
    explicit ScriptedPump(ScriptedWindows& windows) : windows_(windows) {}
    void dispatchWaiting() override;
    int calls() const { return calls_; }

private:
    ScriptedWindows& windows_;
    int calls_ = 0;
};

}  // namespace lumora::platform::scripted
