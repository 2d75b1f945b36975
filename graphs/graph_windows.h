#pragma once

// The two kinds of graph window: the size graph and the phase-function graph.

#include "graphs/graph_window.h"
#include "graphs/size_graph.h"

namespace lumora::graphs {

// What the Graph menu chose for the size graph; an open size graph reads it at every repaint.
struct SizeGraphChoice {
    GraphQuantity quantity = GraphQuantity::extinction;
    bool refusalShown = false;  // the cross sections' refusal was shown since the last choice
};

// Caption "lumora Graphs". Cross sections whose smallest value is not positive are refused with
// a message once per choice of quantity, not on every repaint (the box itself causes some).
class SizeGraphWindow final : public GraphWindow {
public:
    SizeGraphWindow(const GraphsContext& context, GraphPicture& picture, SizeGraphChoice& choice);

private:
    void drawGraph(platform::Surface& surface) override;
    void afterPaint() override;

    SizeGraphChoice& choice_;
    SizeGraphOutcome lastOutcome_ = SizeGraphOutcome::drawn;
};

// Caption "Lumora Graphs".
class PhaseGraphWindow final : public GraphWindow {
public:
    PhaseGraphWindow(const GraphsContext& context, GraphPicture& picture);

private:
    void drawGraph(platform::Surface& surface) override;
};

}  // namespace lumora::graphs
