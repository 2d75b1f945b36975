#pragma once

// The main window's way into the graphs: the commands of its "&Graph" menu and what Reset and
// New do to the graphs.
//
//   Graphs graphs({services, mainWindow, runData, modelData, settings, printSettings, angles,
//                  lineHeight});
//   graphs.command(611);  // the size graph of extinction
//   graphs.reset();       // part of Reset and New
//
// Graphs owns its graph windows (pop-ups of the main window with the menu "GRAPH", which they
// handle themselves) and the off-screen picture of each window kind. Destroying it closes the
// windows that are still open as the user would (graphOpen is cleared); the main window's
// destruction closes them too. The state the context names must outlive it.

#include <memory>

#include "graphs/graph_context.h"
#include "platform/handles.h"

namespace lumora {

class Graphs {
public:
    explicit Graphs(const GraphsContext& context);
    ~Graphs();
    Graphs(const Graphs&) = delete;
    Graphs& operator=(const Graphs&) = delete;

    // Commands 611 to 614 (extinction, scattering, absorption, backscatter) and 615 (all four):
    // "Not enough sizes available for drawing graphs" unless sizeGraphReady and at least two
    // stored rows; otherwise the size graph shows that quantity, in a new window unless graphOpen
    // (an open size graph shows it at its next repaint).
    // Command 620: unless graphOpen, the phase-function graph in a new window, or a message when
    // the angular arrays hold nothing to draw on decades.
    // Other ids are ignored.
    void command(platform::CommandId id);

    // Clears graphOpen, sizeGraphReady and phaseGraphReady and makes the size graph's next paint
    // start a new picture. Open windows stay open.
    void reset();

    // Whether a graph window shows its picture.
    bool graphOpen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lumora
