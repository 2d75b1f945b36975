#pragma once

// The main window's way into the graphs: the commands of its "&Graph" menu, what Reset and New
// do to the graphs, and the hold on the graph windows' commands during a run.
//
//   Graphs graphs({services, mainWindow, runData, modelData, settings, printSettings, angles,
//                  lineHeight});
//   graphs.command(611);       // the size graph of extinction
//   graphs.holdCommands(true); // a run starts
//   graphs.reset();            // part of Reset and New
//
// Graphs owns its graph windows (pop-ups of the main window with the menu "GRAPH", which they
// handle themselves), at most one of each kind, and the off-screen picture of each kind.
// Destroying it closes the windows that are still open as the user would; the main window's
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
    // stored rows; otherwise the size graph shows that quantity at once: in a new window, or in
    // the open size graph, brought to the front and drawn again.
    // Command 620: the phase-function graph, in the same way, or a message when the angular
    // arrays hold nothing to draw on decades.
    // Other ids are ignored.
    void command(platform::CommandId id);

    // Clears sizeGraphReady and phaseGraphReady and makes the size graph's next paint start a
    // new picture; the phase graph's picture stays. Open windows stay open: the next command of
    // their kind brings them to the front.
    void reset();

    // While held (a run is under way), the graph windows' print commands are grayed, also in a
    // window that opens meanwhile.
    void holdCommands(bool held);

    // Whether a graph window shows its picture: it has painted since it opened or since Reset.
    bool graphOpen() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lumora
