#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scripted/recording_surface.h"
#include "platform/scripted/scripted_menu.h"
#include "platform/scripted/user_events.h"
#include "platform/scroller.h"
#include "platform/window.h"

namespace lumora::platform::scripted {

class ScriptedWindows;

// A window with no screen: it keeps its attributes, paints into a recording surface and takes
// the user's events from the scripted queue. Its client area is as large as the window's size
// until a ResizeClient event says otherwise.
class ScriptedWindow final : public Window {
public:
    ScriptedWindow(ScriptedWindows& windows, WindowHandle handle, const WindowAttributes& attributes,
                   WindowHandler& handler, const MenuTemplate* menu, const ScriptedFonts& fonts);
    ~ScriptedWindow() override;

    WindowHandle handle() const override { return handle_; }
    void show() override;
    bool exists() const override { return exists_; }
    void setCaption(std::string_view caption) override { attributes_.caption = caption; }
    void move(Point position) override { attributes_.position = position; }
    void resize(Size size) override { attributes_.size = size; }
    Size clientSize() const override { return client_; }
    void invalidate(Erase erase) override;
    void updateNow() override;
    void showStatus(const StatusLine& status) override;
    Menu* menu() override { return menu_.get(); }
    Scroller* scroller() override { return scroller_.get(); }
    void destroy() override;

    // What a test reads.
    const WindowAttributes& attributes() const { return attributes_; }
    bool shown() const { return shown_; }
    int shows() const { return shows_; }  // calls of show(): each brings the window to the front
    bool invalid() const { return invalid_; }
    int invalidations() const { return invalidations_; }
    int paints() const { return paints_; }
    bool lastPaintErased() const { return lastPaintErased_; }
    // The last paint's drawing, in the coordinates the handler used; nullptr before the first.
    const RecordingSurface* lastPaint() const { return lastPaint_.get(); }
    ScriptedMenu* scriptedMenu() { return menu_.get(); }
    int refusedCommands() const { return refusedCommands_; }
    // Everything the status line showed, in order (nothing for a window without one).
    const std::vector<StatusLine>& statusLines() const { return statusLines_; }

    // Used by ScriptedWindows. deliver() may delete this window (through its handler).
    void deliver(const UserEvent& event);
    void paintIfInvalid();
    WindowHandle parent() const { return attributes_.parent; }

private:
    void choose(CommandId id);
    void resizeClient(Size client);
    // Paints `area` of the client area now, whatever is invalid.
    void paintArea(Rect area);
    void tearDown(bool tellHandler);

    ScriptedWindows& windows_;
    WindowHandle handle_;
    WindowAttributes attributes_;
    WindowHandler& handler_;
    const ScriptedFonts& fonts_;
    std::unique_ptr<ScriptedMenu> menu_;
    std::unique_ptr<Scroller> scroller_;
    Size client_;
    bool exists_ = true;
    bool shown_ = false;
    int shows_ = 0;
    bool invalid_ = false;
    bool eraseNext_ = false;
    int invalidations_ = 0;
    int paints_ = 0;
    bool lastPaintErased_ = false;
    int refusedCommands_ = 0;
    std::unique_ptr<RecordingSurface> lastPaint_;
    std::vector<StatusLine> statusLines_;
};

}  // namespace lumora::platform::scripted
