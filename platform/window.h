#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/surface.h"

namespace lumora::platform {

class Menu;
class Scroller;

struct WindowAttributes {
    std::string caption;
    Point position;           // of the frame, in screen pixels
    Size size;                // of the frame
    std::string menu;         // menu resource name; empty for a window without a menu
    std::string icon;         // icon resource name; empty for the toolkit's default
    WindowHandle parent;      // set: a pop-up window that belongs to this one
    bool scrollBars = false;  // a horizontal and a vertical scroll bar driven by a Scroller
    bool resizable = true;    // false: fixed size, a minimize box but no maximize box
    bool statusLine = false;  // a status line at the foot of the window, below the client area,
                              // there from the start so that it never changes the client's size
};

// What a window's status line shows: how a long command gets on, or a short notice.
struct StatusLine {
    std::string text;       // empty: the line is blank
    std::int64_t done = 0;  // with total > 0, a bar filled to done / total beside the text
    std::int64_t total = 0;
    bool brief = false;  // a notice that clears itself after a few seconds
};

// The keys that scroll a view; every other key arrives as Other.
enum class Key { PageUp, PageDown, Home, End, Left, Right, Up, Down, Other };

enum class Erase {
    No,   // repaint over what the window shows
    Yes,  // clear the client area to white first
};

// The program's side of a window: what the window system tells it. Events may arrive from
// Window::show() on, and from inside MessagePump::dispatchWaiting().
class WindowHandler {
public:
    virtual ~WindowHandler() = default;
    // A menu item was chosen (grayed items send nothing).
    virtual void command(CommandId id) = 0;
    // Draw the client area. For a window with scroll bars the surface takes document
    // coordinates; `update` is the part that needs drawing, in the surface's coordinates.
    virtual void paint(Surface& surface, Rect update) = 0;
    // The client area has a new size (also once when the window is first shown).
    virtual void resized(Size /*client*/) {}
    virtual void keyDown(Key /*key*/) {}
    // The user chose the frame's close command; true lets the window be destroyed.
    virtual bool canClose() { return true; }
    // The window is gone from the screen (by destroy(), by an accepted close, or because its
    // parent went); no further events arrive.
    virtual void destroyed() {}
};

// A window on the screen. The Window object may be deleted at any time, also from inside its
// handler's calls other than paint(). Deleting a window that still exists destroys it without
// telling its own handler (which may be on its way out too); its pop-ups hear destroyed().
class Window {
public:
    virtual ~Window() = default;

    virtual WindowHandle handle() const = 0;
    // Shows the window in front of the program's other windows (also when it is already shown).
    virtual void show() = 0;
    virtual bool exists() const = 0;  // false after destruction

    virtual void setCaption(std::string_view caption) = 0;
    virtual void move(Point position) = 0;
    virtual void resize(Size size) = 0;
    virtual Size clientSize() const = 0;

    // Asks for a paint of the whole client area at the next opportunity.
    virtual void invalidate(Erase erase) = 0;
    // Paints what is invalid now, before returning.
    virtual void updateNow() = 0;

    // Shows `status` on the window's status line; a window without one ignores it.
    virtual void showStatus(const StatusLine& status) = 0;

    virtual Menu* menu() = 0;          // nullptr when the window has no menu
    virtual Scroller* scroller() = 0;  // nullptr when the window has no scroll bars

    // Destroys the window and its pop-up windows without asking; the handler hears destroyed().
    virtual void destroy() = 0;
};

enum class LoopEnd {
    MainWindowDestroyed,  // the window the loop ran for was destroyed
    ScriptExhausted,      // scripted window system only: its queue of user events ran out first
};

class Windows {
public:
    virtual ~Windows() = default;
    // A new window, hidden until show(); its menu is built from the menu resource the attributes
    // name (no menu when there is no such resource).
    virtual std::unique_ptr<Window> create(const WindowAttributes& attributes, WindowHandler& handler) = 0;
    // Metrics of a font as the screen draws it.
    virtual FontMetrics screenFontMetrics(Font font) const = 0;
    // Runs the application's message loop until `main` is destroyed.
    virtual LoopEnd runMessageLoop(Window& main) = 0;
};

}  // namespace lumora::platform
