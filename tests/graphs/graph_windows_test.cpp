// The Graph menu's commands on the scripted window system: when a graph window opens and when it
// is refused, its attributes, the repaint from the kind's picture, closing, Reset and the end of
// the graphs.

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

TEST_F(GraphWindows, AQuantityCommandOpensTheSizeGraphOnce)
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

    // While it is open, quantity commands only change what its next repaint shows, and the phase
    // function command does nothing.
    storeIntensities();
    graphs.command(command::graphBackscatter);
    graphs.command(command::graphPhaseFunction);
    EXPECT_EQ(windowCount(), 2u) << "the main window and one graph";
    window->invalidate(platform::Erase::No);
    ui.windows.paintInvalid();
    EXPECT_EQ(textAt(lastDrawing(*pictureOf(*window)).texts(), {54, 16}), "Q(bak)");
}

TEST_F(GraphWindows, PaintDrawsIntoThePictureOfTheKindAndCopiesItToTheScreen)
{
    storeEfficiencies();
    graphs.command(command::graphExtinction);
    ScriptedWindow& window = *graphWindow();
    ui.windows.queue(platform::scripted::ResizeClient{window.handle(), {398, 390}});
    ui.pump.dispatchWaiting();
    const RecordingSurface* picture = pictureOf(window);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), (Size{398, 390}));
    // The screen is copied in, the graph drawn over it, and the update rectangle copied back.
    const auto& first = std::get<platform::scripted::CopyOp>(picture->operations().front());
    EXPECT_EQ(first.source, (Rect{0, 0, 398, 390}));
    EXPECT_EQ(first.to, (Point{0, 0}));
    const auto& back = std::get<platform::scripted::CopyOp>(window.lastPaint()->operations().back());
    EXPECT_EQ(back.source, (Rect{0, 0, 398, 390}));
    EXPECT_EQ(back.to, (Point{0, 0}));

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

TEST_F(GraphWindows, ZeroCrossSectionsAreRefusedOncePerChoiceOfQuantity)
{
    storeRange(4, 1.0f, 1.0f, [](int) { return Values{1e-6f, 0.0f, 0.0f, 1e-6f}; });
    settings.crossSectionOption = true;
    const char* const refusal =
        "Can't draw graph for this case because\nminimum C-value is zero and Log(Cmin) is\nundefined.";
    ui.messageBoxes.expect(refusal, Answer::Ok);
    graphs.command(command::graphScattering);
    ScriptedWindow& window = *graphWindow();
    ui.windows.paintInvalid();
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Insurmountable Problem Found");
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, window.handle());
    EXPECT_TRUE(lastDrawing(*pictureOf(window)).texts().empty());

    window.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_EQ(ui.messageBoxes.shown().size(), 1u) << "repaints do not ask again";

    graphs.command(command::graphExtinction);  // drawable: nothing to say
    window.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    ui.messageBoxes.expect(refusal, Answer::Ok);
    graphs.command(command::graphAbsorption);
    window.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_EQ(ui.messageBoxes.shown().size(), 2u);
}

TEST_F(GraphWindows, ResetKeepsTheWindowButClearsTheFlagsAndTheSizeGraphsPicture)
{
    storeEfficiencies();
    storeIntensities();
    graphs.command(command::graphExtinction);
    ScriptedWindow& window = *graphWindow();
    ui.windows.paintInvalid();
    const RecordingSurface* before = pictureOf(window);

    graphs.reset();
    EXPECT_FALSE(graphs.graphOpen());
    EXPECT_FALSE(run.flags.sizeGraphReady);
    EXPECT_FALSE(run.flags.phaseGraphReady);
    EXPECT_TRUE(window.exists());
    window.invalidate(platform::Erase::Yes);
    ui.windows.paintInvalid();
    EXPECT_NE(pictureOf(window), before) << "a new picture";
    EXPECT_TRUE(graphs.graphOpen()) << "set again by the paint";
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
