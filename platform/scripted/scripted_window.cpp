#include "platform/scripted/scripted_window.h"

#include <gtest/gtest.h>

#include "platform/scripted/scripted_windows.h"

namespace lumora::platform::scripted {

ScriptedWindow::ScriptedWindow(ScriptedWindows& windows, WindowHandle handle, const WindowAttributes& attributes,
                               WindowHandler& handler, const MenuTemplate* menu, const ScriptedFonts& fonts)
    : windows_(windows),
      handle_(handle),
      attributes_(attributes),
      handler_(handler),
      fonts_(fonts),
      client_(attributes.size) {
    if (menu) menu_ = std::make_unique<ScriptedMenu>(*menu);
    if (attributes.scrollBars) {
        scroller_ = std::make_unique<Scroller>();
        scroller_->setClientSize(client_);
        scroller_->onChange([this] { invalidate(Erase::Yes); });
    }
}

// The program is deleting its window object: its own handler may be half gone, so only the
// pop-ups hear that they were destroyed.
ScriptedWindow::~ScriptedWindow() { tearDown(false); }

// Shown again, a window comes to the front; it was painted already.
void ScriptedWindow::show() {
    ++shows_;
    if (shown_) return;
    shown_ = true;
    handler_.resized(client_);
    invalidate(Erase::Yes);
}

void ScriptedWindow::invalidate(Erase erase) {
    if (!exists_) return;
    invalid_ = true;
    eraseNext_ = eraseNext_ || erase == Erase::Yes;
    ++invalidations_;
}

void ScriptedWindow::updateNow() { paintIfInvalid(); }

void ScriptedWindow::showStatus(const StatusLine& status) {
    if (exists_ && attributes_.statusLine) statusLines_.push_back(status);
}

void ScriptedWindow::paintIfInvalid() {
    if (!exists_ || !shown_ || !invalid_) return;
    paintArea({0, 0, client_.width, client_.height});
}

void ScriptedWindow::paintArea(Rect area) {
    Point origin = scroller_ ? scroller_->origin() : Point{};
    auto surface = std::make_unique<RecordingSurface>(client_, fonts_.system, fonts_.fixedPitch);
    lastPaintErased_ = eraseNext_;
    invalid_ = false;
    eraseNext_ = false;
    ++paints_;
    handler_.paint(*surface, Rect{area.left - origin.x, area.top - origin.y, area.width, area.height});
    lastPaint_ = std::move(surface);
}

void ScriptedWindow::destroy() { tearDown(true); }

void ScriptedWindow::tearDown(bool tellHandler) {
    if (!exists_) return;
    exists_ = false;
    windows_.registry().destroyChildrenOf(handle_);
    windows_.registry().remove(handle_);
    if (tellHandler) handler_.destroyed();  // last: the handler may delete this window
}

void ScriptedWindow::deliver(const UserEvent& event) {
    if (const auto* command = std::get_if<ChooseCommand>(&event)) choose(command->id);
    if (const auto* key = std::get_if<PressKey>(&event)) handler_.keyDown(key->key);
    if (const auto* resize = std::get_if<ResizeClient>(&event)) resizeClient(resize->client);
    if (const auto* uncover = std::get_if<Uncover>(&event); uncover && shown_) paintArea(uncover->area);
    if (std::holds_alternative<CloseFrame>(event) && handler_.canClose()) destroy();
}

void ScriptedWindow::choose(CommandId id) {
    if (!menu_ || !menu_->contains(id)) {
        ADD_FAILURE() << "The script chose command " << id << ", which the menu of \"" << attributes_.caption
                      << "\" does not have";
        return;
    }
    if (!menu_->sends(id)) {
        ++refusedCommands_;
        return;
    }
    handler_.command(id);
}

void ScriptedWindow::resizeClient(Size client) {
    client_ = client;
    if (scroller_) scroller_->setClientSize(client);
    handler_.resized(client);
    invalidate(Erase::Yes);
}

}  // namespace lumora::platform::scripted
