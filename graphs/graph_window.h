#pragma once

// What both kinds of graph window share: the window, its repaint from the kind's off-screen
// picture, and the commands of its menu "GRAPH" (print settings, printing, saving the picture,
// the information dialogs).

#include <memory>
#include <string_view>

#include "graphs/graph_context.h"
#include "graphs/print_setting_dialogs.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace lumora::graphs {

// The off-screen picture of one window kind: made at the first paint of a window of that kind,
// drawn anew on every paint and copied to the screen.
struct GraphPicture {
    std::unique_ptr<platform::MemorySurface> surface;  // nullptr: no picture (yet, or any more)
    bool made = false;  // false: the next paint makes a new picture of the client area's size
};

// What differs between the two kinds besides the drawing.
struct GraphKind {
    std::string_view caption;
    PrintSettingForm scaleFactors;
    PrintSettingForm offsets;
};

class GraphWindow : public platform::WindowHandler {
public:
    GraphWindow(const GraphsContext& context, const GraphKind& kind, GraphPicture& picture);
    ~GraphWindow() override;
    GraphWindow(const GraphWindow&) = delete;
    GraphWindow& operator=(const GraphWindow&) = delete;

    // Creates the window over the main window and shows it; its print commands are held while
    // `commandsHeld`.
    void open(bool commandsHeld);
    // False once the window is gone (closed by the user or with the main window).
    bool exists() const;
    // Destroys the window, if it is still there, as the frame's close command does.
    void close();
    // Brings the window to the front and draws it again before returning, so that it shows what
    // the program state asks for now.
    void showAgain();
    // Whether the window has painted its picture since it opened or since forgetPainted().
    bool painted() const { return painted_; }
    void forgetPainted() { painted_ = false; }
    // Grays the popup "&Print" (a run is under way: its dialogs, printing and saving wait until
    // the run has ended) or enables it again. The information dialogs stay, like the main
    // window's Help.
    void holdCommands(bool held);

    void command(platform::CommandId id) override;
    void paint(platform::Surface& surface, platform::Rect update) override;
    void destroyed() override;

protected:
    // Draws the graph, and nothing else: the same drawing goes to the screen, the printer and
    // picture files.
    virtual void drawGraph(platform::Surface& surface) = 0;
    // Called after a paint has put the picture on the screen (for a paint that showAgain asked
    // for, once that paint has returned); may show a message box.
    virtual void afterPaint() {}

    const GraphsContext& context() const { return context_; }
    platform::WindowHandle handle() const;

private:
    void runSettingDialog(PrintSettingPair pair, const PrintSettingForm& form);
    void beginPrint();
    void savePicture();
    void showInformation(std::string_view dialog);

    const GraphsContext& context_;
    const GraphKind& kind_;
    GraphPicture& picture_;
    std::unique_ptr<platform::Window> window_;
    bool painted_ = false;
    bool commandPaint_ = false;  // showAgain's paint is under way
};

}  // namespace lumora::graphs
