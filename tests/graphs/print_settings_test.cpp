// The graph windows' print commands: the scale-factor and offset dialogs with their checks,
// questions and stored texts, printing the picture, and the two information dialogs.

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "graphs_fixture.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
namespace control = resources::control;
using Values = std::tuple<float, float, float, float>;
using Intensities = std::tuple<float, float, float>;

struct Box {
    std::string text;
    std::string caption;
    Answer answer = Answer::Ok;
};

Box question(const char* text, Answer answer = Answer::No) { return {text, "SAVE CHANGES ?", answer}; }
const char* const scaleQuestion = "Save new scale factors in LUMORA.INI?";
const Box scalesRefused{"Negative or zero scaling factors not allowed!", " error !"};
const Box offsetsRefused{"Negative offsets not allowed!", " error !"};

enum class Kind { size, phase };

class PrintCommands : public GraphsTest {
protected:
    // Opens and paints a graph window of `kind`.
    ScriptedWindow& openGraph(Kind kind)
    {
        if (kind == Kind::size) {
            storeRange(5, 1.0f, 1.0f, [](int) { return Values{2.0f, 1.0f, 1.0f, 0.5f}; });
            graphs.command(command::graphExtinction);
        } else {
            storeAngles(19, [](int) { return Intensities{1.5f, 2.0f, 3.0f}; });
            graphs.command(command::graphPhaseFunction);
        }
        ScriptedWindow& window = *graphWindow();
        ui.windows.paintInvalid();
        return window;
    }

    void expectBoxes(const std::vector<Box>& boxes)
    {
        for (const Box& box : boxes) ui.messageBoxes.expect(box.text, box.answer);
        expected.insert(expected.end(), boxes.begin(), boxes.end());
    }

    // Every box was shown with its caption, over one of the dialogs.
    void TearDown() override
    {
        const auto& shown = ui.messageBoxes.shown();
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].caption, expected[i].caption) << shown[i].text;
            EXPECT_TRUE(std::ranges::any_of(ui.dialogs.shown(),
                                            [&](const auto& dialog) { return dialog.handle == shown[i].owner; }))
                << "over the dialog: " << shown[i].text;
        }
    }

    const platform::scripted::StretchOp& printedStretch() const
    {
        const auto& document = *ui.printers.documents().at(0);
        return std::get<platform::scripted::StretchOp>(document.pages.at(0)->operations().back());
    }

    std::vector<Box> expected;
};

struct DialogCase {
    const char* id;
    Kind kind;
    platform::CommandId command;
    const char *x, *y;
    std::vector<Box> boxes;
    bool accepted;
    float X, Y;  // in force afterwards
    const char *xText, *yText;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.id; }

class PrintSettingDialogs : public PrintCommands, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(PrintSettingDialogs, OkStoresJudgesAndAsks)
{
    const DialogCase& c = GetParam();
    ScriptedWindow& window = openGraph(c.kind);
    const bool scales = c.command == command::printScaleFactors;
    DialogScript script(scales ? "pscale" : "prtpos");
    script.type(control::printSetting::x, c.x).type(control::printSetting::y, c.y).press(control::ok);
    if (!c.accepted) script.press(control::cancel);
    ui.dialogs.queue(script);
    expectBoxes(c.boxes);
    const int invalidations = window.invalidations();
    const int paints = window.paints();
    choose(window, c.command);

    const auto& record = ui.dialogs.shown().at(0);
    EXPECT_EQ(record.owner, window.handle());
    EXPECT_EQ(record.result, c.accepted ? control::ok : control::cancel);
    EXPECT_EQ(record.openingTexts.at(control::printSetting::x), scales ? "1.0" : "0");
    EXPECT_EQ(record.openingTexts.at(control::printSetting::y), scales ? "1.0" : "0");
    EXPECT_EQ(scales ? print.printScaleX : print.printOffsetX, c.X);
    EXPECT_EQ(scales ? print.printScaleY : print.printOffsetY, c.Y);
    EXPECT_EQ(scales ? print.printScaleXText : print.printOffsetXText, c.xText);
    EXPECT_EQ(scales ? print.printScaleYText : print.printOffsetYText, c.yText);
    EXPECT_EQ(window.invalidations(), invalidations + 1) << "drawn again once the dialog closed";
    EXPECT_EQ(window.paints(), paints + 1);
    EXPECT_TRUE(window.lastPaintErased());
}

const char* const sizeOffsetQuestion = "Save new print offsets in LUMORA.INI?";
const char* const phaseOffsetQuestion = "Save new offset values in LUMORA.INI?";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintSettingDialogs,
    ::testing::Values(
        DialogCase{"size graph scales 2 and 2", Kind::size, command::printScaleFactors, "2", "2",
                   {question(scaleQuestion)}, true, 2.0f, 2.0f, " 2.000E+00", " 2.0E+00"},
        DialogCase{"size graph Y scale 1.5", Kind::size, command::printScaleFactors, "1", "1.5",
                   {question(scaleQuestion)}, true, 1.0f, 1.5f, " 1.000E+00", " 1.5E+00"},
        DialogCase{"phase graph Y scale 1.5", Kind::phase, command::printScaleFactors, "1", "1.5",
                   {question(scaleQuestion)}, true, 1.0f, 1.5f, " 1.000E+00", " 1.500E+00"},
        DialogCase{"size graph scales unchanged ask nothing", Kind::size, command::printScaleFactors, "1.0", "1",
                   {}, true, 1.0f, 1.0f, " 1.000E+00", " 1.0E+00"},
        DialogCase{"size graph Y offset only", Kind::size, command::printOffsets, "0", "100",
                   {question(sizeOffsetQuestion)}, true, 0.0f, 100.0f, " 0.000E+00", " 1.000E+02"},
        DialogCase{"phase graph offsets", Kind::phase, command::printOffsets, "150", "0",
                   {question(phaseOffsetQuestion)}, true, 150.0f, 0.0f, " 1.5E+02", " 0.0E+00"},
        DialogCase{"zero X scale refused and kept", Kind::size, command::printScaleFactors, "0", "1",
                   {question(scaleQuestion), scalesRefused}, false, 0.0f, 1.0f, " 0.000E+00", " 1.0E+00"},
        DialogCase{"negative Y scale refused", Kind::phase, command::printScaleFactors, "1", "-2",
                   {question(scaleQuestion), scalesRefused}, false, 1.0f, -2.0f, " 1.000E+00", "-2.000E+00"},
        DialogCase{"text that is no number reads as 0", Kind::size, command::printScaleFactors, "two", "1",
                   {question(scaleQuestion), scalesRefused}, false, 0.0f, 1.0f, " 0.000E+00", " 1.0E+00"},
        DialogCase{"offset -1 refused", Kind::size, command::printOffsets, "-1", "0",
                   {question(sizeOffsetQuestion), offsetsRefused}, false, -1.0f, 0.0f, "-1.000E+00", " 0.000E+00"}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.id; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(PrintCommands, YesWritesTheSettingsFileAndTheNextDialogShowsTheStoredTexts)
{
    ScriptedWindow& window = openGraph(Kind::size);
    ui.dialogs.queue(DialogScript("pscale").type(control::printSetting::x, "2").type(control::printSetting::y, "1.5").press(control::ok));
    ui.dialogs.queue(DialogScript("pscale").press(control::cancel));
    expectBoxes({question(scaleQuestion, Answer::Yes)});
    choose(window, command::printScaleFactors);
    choose(window, command::printScaleFactors);

    const auto read = [&](const char* key) { return ui.profiles.readPrivate("LUMORA.INI", "lumora", key, "?", 20); };
    EXPECT_EQ(read("xscale"), "2.000E+00");
    EXPECT_EQ(read("yscale"), "1.5E+00");
    EXPECT_EQ(read("xoffset"), "0");
    EXPECT_EQ(read("nangval"), "37") << "with the other settings";
    EXPECT_EQ(ui.dialogs.shown().at(1).openingTexts.at(control::printSetting::x), " 2.000E+00");
    EXPECT_EQ(ui.dialogs.shown().at(1).openingTexts.at(control::printSetting::y), " 1.5E+00");
}

TEST_F(PrintCommands, BeginPrintStretchesThePictureByTheScaleFactorsToTheOffsets)
{
    ScriptedWindow& window = openGraph(Kind::size);
    ui.windows.queue(platform::scripted::ResizeClient{window.handle(), {398, 390}});
    graphs.reset();  // the next paint makes the picture anew, as large as the client area
    ui.pump.dispatchWaiting();
    print.printScaleX = 2.0f;
    print.printScaleY = 2.0f;
    print.printOffsetX = 150.7f;
    print.printOffsetY = 20.2f;
    choose(window, command::printBegin);

    ASSERT_EQ(ui.printers.documents().size(), 1u);
    const auto& document = *ui.printers.documents()[0];
    EXPECT_EQ(document.name, "HardCopy");
    EXPECT_TRUE(document.ended);
    EXPECT_EQ(document.pages.size(), 1u);
    const auto& stretch = printedStretch();
    EXPECT_EQ(stretch.from, pictureOf(window));
    EXPECT_EQ(stretch.source, (Rect{0, 0, 398, 390}));
    EXPECT_EQ(stretch.target, (Rect{150, 20, 796, 780}));
}

TEST_F(PrintCommands, WithoutAUsablePrinterNothingIsPrintedAndNothingShown)
{
    ScriptedWindow& window = openGraph(Kind::phase);
    ui.defaultPrinter = "Nowhere,none,";
    choose(window, command::printBegin);
    EXPECT_TRUE(ui.printers.documents().empty());
    ASSERT_EQ(ui.printers.opened().size(), 1u);
    EXPECT_EQ(ui.printers.opened()[0].device, "Nowhere") << "the printer the system profile names";
}

TEST_F(PrintCommands, TheInformationDialogsOpenOverTheGraphWindow)
{
    ScriptedWindow& window = openGraph(Kind::phase);
    ui.dialogs.queue(DialogScript("SCALHLP").press(control::ok));
    ui.dialogs.queue(DialogScript("POSHLP").press(control::ok));
    choose(window, command::infoScaling);
    choose(window, command::infoOffsets);
    ASSERT_EQ(ui.dialogs.shown().size(), 2u);
    EXPECT_EQ(ui.dialogs.shown()[0].name, "SCALHLP");
    EXPECT_EQ(ui.dialogs.shown()[1].name, "POSHLP");
    EXPECT_EQ(ui.dialogs.shown()[1].owner, window.handle());
    EXPECT_EQ(window.invalidations(), 1) << "only the first show; information changes nothing";
}

}  // namespace
}  // namespace lumora::testing
