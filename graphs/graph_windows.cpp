#include "graphs/graph_windows.h"

#include "graphs/graph_messages.h"
#include "graphs/phase_graph.h"

namespace lumora::graphs {
namespace {

// The two kinds keep the print settings' texts in forms of their own.
constexpr GraphKind sizeGraphKind{
    "lumora Graphs", {12, 2, messages::saveScaleFactors}, {12, 12, messages::savePrintOffsets}};
constexpr GraphKind phaseGraphKind{
    "Lumora Graphs", {12, 12, messages::saveScaleFactors}, {2, 2, messages::saveOffsetValues}};

}  // namespace

SizeGraphWindow::SizeGraphWindow(const GraphsContext& context, GraphPicture& picture, SizeGraphChoice& choice)
    : GraphWindow(context, sizeGraphKind, picture), choice_(choice) {}

void SizeGraphWindow::drawGraph(platform::Surface& surface) {
    const GraphsContext& c = context();
    const SizeGraphInput input{
        c.run.sizeResults, c.settings.crossSectionOption, c.model.selection.modelKind, c.run.values, choice_.quantity,
        c.lineHeight};
    lastOutcome_ = drawSizeGraph(surface, input);
}

// The refusal comes once the blank picture is on the screen, so no earlier graph shows behind it.
void SizeGraphWindow::afterPaint() {
    if (lastOutcome_ != SizeGraphOutcome::minimumNotPositive || choice_.refusalShown) return;
    choice_.refusalShown = true;  // before the box: the repaints it causes do not show it again
    MessageOwner(context().services.messageBoxes, handle()).show(messages::minimumNotPositive);
}

PhaseGraphWindow::PhaseGraphWindow(const GraphsContext& context, GraphPicture& picture)
    : GraphWindow(context, phaseGraphKind, picture) {}

void PhaseGraphWindow::drawGraph(platform::Surface& surface) {
    const GraphsContext& c = context();
    drawPhaseGraph(surface, {c.settings.NANG, c.angles, c.model.selection.modelKind, c.run.values, c.lineHeight});
}

}  // namespace lumora::graphs
