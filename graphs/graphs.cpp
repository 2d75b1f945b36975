#include "graphs/graphs.h"

#include <vector>

#include "graphs/graph_messages.h"
#include "graphs/graph_windows.h"
#include "graphs/phase_graph.h"
#include "resources/ids.h"

namespace lumora {

using graphs::GraphQuantity;

struct Graphs::State {
    explicit State(const GraphsContext& c) : context(c) {}
    // As if the user closed each window: the pictures go and graphOpen is cleared.
    ~State() {
        for (const auto& window : windows) window->close();
    }

    void showSizeGraph(GraphQuantity quantity);
    void showPhaseGraph();
    void open(std::unique_ptr<graphs::GraphWindow> window);
    void show(const Message& message) const {
        MessageOwner(context.services.messageBoxes, context.mainWindow).show(message);
    }

    GraphsContext context;
    graphs::GraphPicture sizePicture;
    graphs::GraphPicture phasePicture;
    graphs::SizeGraphChoice sizeChoice;
    // A graph window has painted its picture: set by its first paint, cleared when a graph window
    // closes and by Reset; while set, the Graph menu's commands open no further window.
    bool graphOpen = false;
    std::vector<std::unique_ptr<graphs::GraphWindow>> windows;  // last: they go first
};

Graphs::Graphs(const GraphsContext& context) : state_(std::make_unique<State>(context)) {}

Graphs::~Graphs() = default;

bool Graphs::graphOpen() const { return state_->graphOpen; }

void Graphs::command(platform::CommandId id) {
    namespace command = resources::command;
    // Windows the user closed are done with: none of their calls is under way at a menu command.
    std::erase_if(state_->windows, [](const auto& window) { return !window->exists(); });
    switch (id) {
        case command::graphExtinction: state_->showSizeGraph(GraphQuantity::extinction); break;
        case command::graphScattering: state_->showSizeGraph(GraphQuantity::scattering); break;
        case command::graphAbsorption: state_->showSizeGraph(GraphQuantity::absorption); break;
        case command::graphBackscatter: state_->showSizeGraph(GraphQuantity::backscatter); break;
        case command::graphAllFour: state_->showSizeGraph(GraphQuantity::allFour); break;
        case command::graphPhaseFunction: state_->showPhaseGraph(); break;
        default: break;
    }
}

void Graphs::reset() {
    RunFlags& flags = state_->context.run.flags;
    state_->graphOpen = false;
    flags.sizeGraphReady = false;
    flags.phaseGraphReady = false;
    state_->sizePicture.made = false;
}

// A stopped range run can leave sizeGraphReady set with a single row: no size axis to draw.
void Graphs::State::showSizeGraph(GraphQuantity quantity) {
    const RunData& run = context.run;
    if (!run.flags.sizeGraphReady || run.sizeResults.storedRows < 2) {
        show(graphs::messages::notEnoughSizes);
        return;
    }
    sizeChoice = {quantity, false};
    if (!graphOpen) open(std::make_unique<graphs::SizeGraphWindow>(context, sizePicture, sizeChoice, graphOpen));
}

void Graphs::State::showPhaseGraph() {
    if (graphOpen) return;
    if (!graphs::phaseGraphDrawable(context.settings.NANG, context.angles)) {
        show(graphs::messages::noIntensities);
        return;
    }
    open(std::make_unique<graphs::PhaseGraphWindow>(context, phasePicture, graphOpen));
}

// graphOpen is set at once, not only at the first paint, so that a second command that comes
// before that paint opens no second window.
void Graphs::State::open(std::unique_ptr<graphs::GraphWindow> window) {
    window->open();
    graphOpen = true;
    windows.push_back(std::move(window));
}

}  // namespace lumora
