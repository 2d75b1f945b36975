#include "graphs/graphs.h"

#include "graphs/graph_messages.h"
#include "graphs/graph_windows.h"
#include "graphs/phase_graph.h"
#include "resources/ids.h"

namespace lumora {

using graphs::GraphQuantity;

struct Graphs::State {
    explicit State(const GraphsContext& c) : context(c) {}
    // As if the user closed each window: the pictures go with them.
    ~State() {
        if (sizeWindow) sizeWindow->close();
        if (phaseWindow) phaseWindow->close();
    }

    void showSizeGraph(GraphQuantity quantity);
    void showPhaseGraph();
    // Shows the kind's open window again, or opens a new one made by `make`.
    template <typename Make>
    void show(std::unique_ptr<graphs::GraphWindow>& window, Make make);
    void show(const Message& message) const {
        MessageOwner(context.services.messageBoxes, context.mainWindow).show(message);
    }

    GraphsContext context;
    graphs::GraphPicture sizePicture;
    graphs::GraphPicture phasePicture;
    graphs::SizeGraphChoice sizeChoice;
    bool commandsHeld = false;  // a run is under way
    // One window of each kind at most; last: they go first.
    std::unique_ptr<graphs::GraphWindow> sizeWindow;
    std::unique_ptr<graphs::GraphWindow> phaseWindow;
};

Graphs::Graphs(const GraphsContext& context) : state_(std::make_unique<State>(context)) {}

Graphs::~Graphs() = default;

bool Graphs::graphOpen() const {
    const auto painted = [](const auto& window) { return window && window->exists() && window->painted(); };
    return painted(state_->sizeWindow) || painted(state_->phaseWindow);
}

void Graphs::command(platform::CommandId id) {
    namespace command = resources::command;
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
    flags.sizeGraphReady = false;
    flags.phaseGraphReady = false;
    state_->sizePicture.made = false;
    for (const auto* window : {&state_->sizeWindow, &state_->phaseWindow})
        if (*window) (*window)->forgetPainted();
}

void Graphs::holdCommands(bool held) {
    state_->commandsHeld = held;
    for (const auto* window : {&state_->sizeWindow, &state_->phaseWindow})
        if (*window) (*window)->holdCommands(held);
}

// A stopped range run can leave sizeGraphReady set with a single row: no size axis to draw.
void Graphs::State::showSizeGraph(GraphQuantity quantity) {
    const RunData& run = context.run;
    if (!run.flags.sizeGraphReady || run.sizeResults.storedRows < 2) {
        show(graphs::messages::notEnoughSizes);
        return;
    }
    sizeChoice = {quantity, false};
    show(sizeWindow, [this] { return std::make_unique<graphs::SizeGraphWindow>(context, sizePicture, sizeChoice); });
}

void Graphs::State::showPhaseGraph() {
    if (!graphs::phaseGraphDrawable(context.settings.NANG, context.angles)) {
        show(graphs::messages::noIntensities);
        return;
    }
    show(phaseWindow, [this] { return std::make_unique<graphs::PhaseGraphWindow>(context, phasePicture); });
}

// A window the user closed is done with: none of its calls is under way at a menu command.
template <typename Make>
void Graphs::State::show(std::unique_ptr<graphs::GraphWindow>& window, Make make) {
    if (window && window->exists()) {
        window->showAgain();
        return;
    }
    window = make();
    window->open(commandsHeld);
}

}  // namespace lumora
