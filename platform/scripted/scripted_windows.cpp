#include "platform/scripted/scripted_windows.h"

#include <gtest/gtest.h>

namespace lumora::platform::scripted {
namespace {

WindowHandle targetOf(const UserEvent& event) {
    return std::visit([](const auto& e) { return e.window; }, event);
}

}  // namespace

ScriptedWindows::ScriptedWindows(const ResourceCatalog& catalog, HandleSource& handles, const ScriptedFonts& fonts)
    : catalog_(catalog), handles_(handles), fonts_(fonts) {}

std::unique_ptr<Window> ScriptedWindows::create(const WindowAttributes& attributes, WindowHandler& handler) {
    const MenuTemplate* menu = attributes.menu.empty() ? nullptr : findMenu(catalog_, attributes.menu);
    auto window = std::make_unique<ScriptedWindow>(*this, handles_.take(), attributes, handler, menu, fonts_);
    registry_.add(*window);
    return window;
}

FontMetrics ScriptedWindows::screenFontMetrics(Font font) const {
    return font == Font::FixedPitch ? fonts_.fixedPitch : fonts_.system;
}

LoopEnd ScriptedWindows::runMessageLoop(Window& main) {
    const WindowHandle mainHandle = main.handle();  // `main` may be deleted when it is destroyed
    paintInvalid();
    while (find(mainHandle)) {
        if (events_.empty()) return LoopEnd::ScriptExhausted;
        deliverFront();
        paintInvalid();
    }
    return LoopEnd::MainWindowDestroyed;
}

void ScriptedWindows::queue(UserEvent event, int atPumpCall) { events_.push_back({std::move(event), atPumpCall}); }

void ScriptedWindows::dispatchDue(int pumpCall) {
    while (!events_.empty() && events_.front().atPumpCall <= pumpCall) deliverFront();
    paintInvalid();
}

void ScriptedWindows::paintInvalid() {
    for (auto handle : registry_.handles())
        if (auto* window = find(handle)) window->paintIfInvalid();
}

void ScriptedWindows::deliverFront() {
    UserEvent event = std::move(events_.front().event);
    events_.pop_front();
    auto* window = find(targetOf(event));
    if (!window) {
        ADD_FAILURE() << "A scripted user event went to window " << targetOf(event).value
                      << ", which does not exist (any more)";
        return;
    }
    window->deliver(event);
}

void ScriptedPump::dispatchWaiting() { windows_.dispatchDue(++calls_); }

}  // namespace lumora::platform::scripted
