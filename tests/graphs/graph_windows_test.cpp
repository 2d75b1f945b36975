// The Graph menu's commands on the scripted window system: when a graph window opens, comes to the
// front or is refused, its attributes, the repaint from the kind's picture, closing, Reset, the
// hold during a run and the end of the graphs.

#include <tuple>

#include "graphs_fixture.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
using Values = std::tuple<float, float, float, float>;
using Intensities = std::tuple<float, float, float>;

class GraphWindows : public GraphsTest {
protected:
    void storeEfficiencies() { storeRange(9, 1.0f, 1.0f, [](int i) { return Values{0.5f * i, 1.0f, 0.1f, 0.2f}; }); }
    void storeIntensities() { storeAngles(19, [](int) { return Intensities{1.5f, 2.0f, 3.0f}; }); }
    std::size_t windowCount() { return ui.windows.registry().handles().size(); }
};

const char* const notEnoughSizes = "Not enough sizes available for drawing graphs";

TEST_F(GraphWindows, SizeGraphsNeedAStoredSeriesOfTwoSizesOrMore)
{
    ui.messageBoxes.expect(notEnoughSizes, Answer::Ok);
    graphs.command(command::graphExtinction);

    // STOP during the second size of a range: the flag is set, but one row is stored.
    storeEfficiencies();
    run.sizeResults.storedRows = 1;
    ui.messageBoxes.expect(notEnoughSizes, Answer::Ok);
    graphs.command(command::graphAllFour);

    ASSERT_EQ(ui.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Cannot Draw Graph of Q or C vs sizes");
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, mainWindow->handle());
    EXPECT_EQ(graphWindow(), nullptr);
    EXPECT_FALSE(graphs.graphOpen());
}

TEST_F(GraphWindows, AQuantityCommandShowsItsGraphAtOnceInTheOneSizeGraphWindow)
{
    storeEfficiencies();
    graphs.command(command::graphScattering);
    ScriptedWindow* window = graphWindow();
    ASSERT_NE(window, nullptr);
    const auto& attributes = window->attributes();
    EXPECT_EQ(attributes.caption, "lumora Graphs");
    EXPECT_EQ(attributes.position, (Point{100, 30}));
    EXPECT_EQ(attributes.size, (Size{400, 430}));
    EXPECT_EQ(attributes.menu, "GRAPH");
    EXPECT_EQ(attributes.parent, mainWindow->handle());
    EXPECT_FALSE(attributes.resizable);
    EXPECT_FALSE(attributes.scrollBars);
    EXPECT_TRUE(window->shown());

    ui.windows.paintInvalid();
    EXPECT_TRUE(graphs.graphOpen());
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(*window)).texts(), {54, 16}), "Q(sca)");

    // The next quantity is on the screen when the command returns, in the same window, brought to
    // the front; the curve of the one before is gone.
    const int paints = window->paints();
    graphs.command(command::graphBackscatter);
    EXPECT_EQ(windowCount(), 2u) << "the main window and one graph";
    EXPECT_EQ(window->paints(), paints + 1);
    EXPECT_EQ(window->shows(), 2);
    const RecordingSurface shown = lastDrawing(*pictureOf(*window));
    EXPECT_EQ(textAt(shown.texts(), {54, 16}), "Q(bak)");
    EXPECT_EQ(linesWith(shown.lines(), blueDashDot).size(), 9u);
    EXPECT_TRUE(linesWith(shown.lines(), redDash).empty()) << "no scattering curve";
}

TEST_F(GraphWindows, ThePhaseFunctionCommandShowsItsOwnWindowWhileASizeGraphIsOpen)
{
    storeEfficiencies();
    storeIntensities();
    graphs.command(command::graphAllFour);
    ScriptedWindow* size = graphWindow();
    ui.windows.paintInvalid();
    graphs.command(command::graphPhaseFunction);
    ScriptedWindow* phase = graphWindow();
    ASSERT_NE(phase, nullptr);
    ASSERT_NE(phase, size);
    EXPECT_EQ(phase->attributes().caption, "Lumora Graphs");
    ui.windows.paintInvalid();
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(*phase)).texts(), {10, 16}), "Intensities:");
    EXPECT_NE(pictureOf(*phase), pictureOf(*size)) << "each kind has its picture";

    // Each command brings its kind's window to the front and draws it again; none opens a second.
    const int phasePaints = phase->paints();
    graphs.command(command::graphPhaseFunction);
    graphs.command(command::graphExtinction);
    EXPECT_EQ(windowCount(), 3u);
    EXPECT_EQ(phase->shows(), 2);
    EXPECT_EQ(phase->paints(), phasePaints + 1);
    EXPECT_EQ(size->shows(), 2);
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(*size)).texts(), {54, 16}), "Q(ext)");
}

TEST_F(GraphWindows, EveryPaintDrawsTheWholeGraphOnACleanPictureAndCopiesBackTheUpdateRectangle)
{
    storeEfficiencies();
    graphs.command(command::graphExtinction);
    ScriptedWindow& window = *graphWindow();
    ui.windows.queue(platform::scripted::ResizeClient{window.handle(), {398, 390}});
    ui.pump.dispatchWaiting();
    const RecordingSurface* picture = pictureOf(window);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), (Size{398, 390}));
    const auto& back = std::get<platform::scripted::CopyOp>(window.lastPaint()->operations().back());
    EXPECT_EQ(back.source, (Rect{0, 0, 398, 390}));
    EXPECT_EQ(back.to, (Point{0, 0}));

    // An uncovered part: the graph is drawn whole, and only that part goes to the screen.
    ui.windows.queue(platform::scripted::Uncover{window.handle(), {10, 20, 100, 50}});
    ui.pump.dispatchWaiting();
    const auto& part = window.lastPaint()->operations();
    ASSERT_EQ(part.size(), 1u);
    EXPECT_EQ(std::get<platform::scripted::CopyOp>(part[0]).source, (Rect{10, 20, 100, 50}));
    EXPECT_EQ(std::get<platform::scripted::CopyOp>(part[0]).to, (Point{10, 20}));
    EXPECT_EQ(textAt(lastDrawing(*picture).texts(), {54, 16}), "Q(ext)");

    // Nothing of the screen is ever copied into the picture; each paint starts it white.
    int clears = 0;
    for (const DrawOp& op : picture->operations()) {
        EXPECT_FALSE(std::holds_alternative<platform::scripted::CopyOp>(op));
        clears += std::holds_alternative<platform::scripted::ClearOp>(op);
    }
    EXPECT_EQ(clears, window.paints());
    EXPECT_TRUE(std::holds_alternative<platform::scripted::ClearOp>(picture->operations().front()));

    // Made once: later paints, also of a differently sized client area, reuse it.
    ui.windows.queue(platform::scripted::ResizeClient{window.handle(), {300, 300}});
    ui.pump.dispatchWaiting();
    EXPECT_EQ(pictureOf(window), picture);
    EXPECT_EQ(picture->size(), (Size{398, 390}));
}

TEST_F(GraphWindows, ClosingEndsThePictureAndLetsTheNextCommandOpenAWindow)
{
    storeEfficiencies();
    graphs.command(command::graphAllFour);
    ui.windows.paintInvalid();
    close(*graphWindow());
    EXPECT_EQ(graphWindow(), nullptr);
    EXPECT_FALSE(graphs.graphOpen());

    ui.messageBoxes.expect("BitMap Not Found", Answer::Ok);
    storeIntensities();
    graphs.command(command::graphPhaseFunction);
    ScriptedWindow* phase = graphWindow();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->attributes().caption, "Lumora Graphs");
    choose(*phase, command::printBegin);  // before its first paint: no picture yet
    EXPECT_EQ(ui.messageBoxes.shown().at(0).caption, "Error");
    EXPECT_EQ(ui.messageBoxes.shown().at(0).owner, phase->handle());
    ui.windows.paintInvalid();
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(*phase)).texts(), {10, 16}), "Intensities:");
}

TEST_F(GraphWindows, ThePhaseGraphNeedsIntensitiesWithLogarithms)
{
    const char* const noIntensities =
        "No intensities available for drawing the phase function:\nrun a model with scattering angles first.";
    ui.messageBoxes.expect(noIntensities, Answer::Ok);
    graphs.command(command::graphPhaseFunction);  // no angles
    storeIntensities();
    angles.PFN[4] = 0.0f;
    ui.messageBoxes.expect(noIntensities, Answer::Ok);
    graphs.command(command::graphPhaseFunction);
    EXPECT_EQ(ui.messageBoxes.shown().at(1).caption, "Cannot Draw Phase Function Graph");
    EXPECT_EQ(graphWindow(), nullptr);

    // Options rebuilding the angle grid clears PFN under an open graph: it then draws no curves.
    angles.PFN[4] = 1.5f;
    graphs.command(command::graphPhaseFunction);
    ASSERT_NE(graphWindow(), nullptr);
    angles.PFN.fill(0.0f);
    ui.windows.paintInvalid();
    EXPECT_TRUE(lastDrawing(*pictureOf(*graphWindow())).operations().empty());
}

TEST_F(GraphWindows, ZeroCrossSectionsAreRefusedOncePerChoiceOfQuantityOnABlankPicture)
{
    storeRange(4, 1.0f, 1.0f, [](int) { return Values{1e-6f, 0.0f, 0.0f, 1e-6f}; });
    settings.crossSectionOption = true;
    graphs.command(command::graphAllFour);  // extinction decides the decades: drawable
    ScriptedWindow& window = *graphWindow();
    ui.windows.paintInvalid();
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(window)).texts(), {15, 16}), "C(all)");

    const char* const refusal =
        "Can't draw graph for this case because\nminimum C-value is zero and Log(Cmin) is\nundefined.";
    ui.messageBoxes.expect(refusal, Answer::Ok);
    const RecordingSurface* behindTheBox = nullptr;
    ui.messageBoxes.whenShown = [&](const auto&) { behindTheBox = window.lastPaint(); };
    graphs.command(command::graphScattering);
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(behindTheBox, window.lastPaint()) << "the box comes once the blank picture is on the screen";
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Insurmountable Problem Found");
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, window.handle());
    const RecordingSurface refused = lastDrawing(*pictureOf(window));
    EXPECT_TRUE(refused.texts().empty() && refused.lines().empty()) << "no C(all) left on the screen";

    window.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_EQ(ui.messageBoxes.shown().size(), 1u) << "repaints do not ask again";

    graphs.command(command::graphExtinction);  // drawable: nothing to say
    ui.messageBoxes.expect(refusal, Answer::Ok);
    graphs.command(command::graphAbsorption);
    EXPECT_EQ(ui.messageBoxes.shown().size(), 2u);
}

TEST_F(GraphWindows, ResetKeepsTheWindowsAndThePhasePictureAndMakesTheSizePictureAnew)
{
    storeEfficiencies();
    storeIntensities();
    graphs.command(command::graphExtinction);
    ScriptedWindow& size = *graphWindow();
    graphs.command(command::graphPhaseFunction);
    ScriptedWindow& phase = *graphWindow();
    ui.windows.paintInvalid();
    const RecordingSurface* sizeBefore = pictureOf(size);
    const RecordingSurface* phaseBefore = pictureOf(phase);

    graphs.reset();
    EXPECT_FALSE(graphs.graphOpen());
    EXPECT_FALSE(run.flags.sizeGraphReady);
    EXPECT_FALSE(run.flags.phaseGraphReady);
    EXPECT_TRUE(size.exists());
    EXPECT_TRUE(phase.exists());
    size.invalidate(platform::Erase::Yes);
    phase.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_NE(pictureOf(size), sizeBefore) << "a new picture";
    EXPECT_EQ(pictureOf(phase), phaseBefore) << "the phase graph's picture stays";
    EXPECT_TRUE(graphs.graphOpen()) << "set again by the paint";

    // After the next run, the commands bring the windows that are still open to the front.
    storeEfficiencies();
    graphs.command(command::graphAllFour);
    graphs.command(command::graphPhaseFunction);
    EXPECT_EQ(windowCount(), 3u) << "never two windows over one picture";
    EXPECT_EQ(size.shows(), 2);
    EXPECT_EQ(phase.shows(), 2);
}

TEST_F(GraphWindows, DuringARunThePrintPopupIsGrayedAndRepaintsGoOn)
{
    storeEfficiencies();
    storeIntensities();
    graphs.command(command::graphExtinction);
    ScriptedWindow& size = *graphWindow();
    ui.windows.paintInvalid();
    graphs.holdCommands(true);
    graphs.command(command::graphPhaseFunction);  // a window that opens meanwhile waits too
    ScriptedWindow& phase = *graphWindow();
    ui.windows.paintInvalid();

    ui.dialogs.queue(DialogScript("SCALHLP").press(1));
    for (ScriptedWindow* window : {&size, &phase}) {
        EXPECT_FALSE(window->scriptedMenu()->topLevelEnabled(resources::position::graphPrint));
        for (auto id : {command::printScaleFactors, command::printOffsets, command::printBegin, command::savePicture})
            choose(*window, id);
        EXPECT_EQ(window->refusedCommands(), 4);
    }
    choose(size, command::infoScaling);  // information, like the main window's Help
    EXPECT_EQ(ui.dialogs.shown().size(), 1u);
    EXPECT_TRUE(ui.printers.documents().empty());
    const int paints = size.paints();
    size.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_EQ(size.paints(), paints + 1);

    graphs.holdCommands(false);
    choose(phase, command::printBegin);
    EXPECT_EQ(ui.printers.documents().size(), 1u);
    EXPECT_TRUE(size.scriptedMenu()->topLevelEnabled(resources::position::graphPrint));
}

TEST_F(GraphWindows, TheGraphsCloseTheirWindowsWhenTheyGoAndWithTheMainWindow)
{
    storeEfficiencies();
    {
        Graphs own(context());
        own.command(command::graphAllFour);
        ui.windows.paintInvalid();
        EXPECT_EQ(windowCount(), 2u);
    }
    EXPECT_EQ(windowCount(), 1u);

    graphs.command(command::graphAllFour);
    ui.windows.paintInvalid();
    mainWindow->destroy();
    EXPECT_EQ(windowCount(), 0u);
    EXPECT_FALSE(graphs.graphOpen());
}

}  // namespace
}  // namespace lumora::testing
