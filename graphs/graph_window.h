#pragma once

// What both kinds of graph window share: the window, its repaint from the kind's off-screen
// picture, and the commands of its menu "GRAPH" (print settings, printing, the information
// dialogs).

#include <memory>
#include <string_view>

#include "graphs/graph_context.h"
#include "graphs/print_setting_dialogs.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace lumora::graphs {

// The off-screen picture of one window kind: made at the first paint of a window of that kind,
// drawn on every paint and copied to the screen, and what Begin print sends to the printer.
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
    // `graphOpen` is set while the window shows its picture and cleared when it goes.
    GraphWindow(const GraphsContext& context, const GraphKind& kind, GraphPicture& picture, bool& graphOpen);
    ~GraphWindow() override;
    GraphWindow(const GraphWindow&) = delete;
    GraphWindow& operator=(const GraphWindow&) = delete;

    // Creates the window over the main window and shows it.
    void open();
    // False once the window is gone (closed by the user or with the main window).
    bool exists() const;
    // Destroys the window, if it is still there, as the frame's close command does.
    void close();

    void command(platform::CommandId id) override;
    void paint(platform::Surface& surface, platform::Rect update) override;
    void destroyed() override;

protected:
    // Draws the graph into the picture.
    virtual void drawGraph(platform::Surface& picture) = 0;

    const GraphsContext& context() const { return context_; }
    platform::WindowHandle handle() const;

private:
    void runSettingDialog(PrintSettingPair pair, const PrintSettingForm& form);
    void beginPrint();
    void showInformation(std::string_view dialog);

    const GraphsContext& context_;
    bool& graphOpen_;
    const GraphKind& kind_;
    GraphPicture& picture_;
    std::unique_ptr<platform::Window> window_;
};

}  // namespace lumora::graphs
