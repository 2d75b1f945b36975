// The graph windows' print commands: the scale-factor and offset dialogs with their checks,
// questions and stored texts, printing the picture, and the two information dialogs.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <tuple>
#include <vector>

#include "graphs_fixture.h"
#include "input/options_dialog.h"
#include "input/settings_file.h"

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

    // Every box was shown with its caption, over one of the dialogs (printing's over the graph
    // window).
    void TearDown() override
    {
        const auto& shown = ui.messageBoxes.shown();
        ASSERT_EQ(shown.size(), expected.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].caption, expected[i].caption) << shown[i].text;
            const bool overGraph = graphWindow() && shown[i].owner == graphWindow()->handle();
            EXPECT_TRUE(overGraph || std::ranges::any_of(ui.dialogs.shown(), [&](const auto& dialog) {
                            return dialog.handle == shown[i].owner;
                        }))
                << "over the dialog: " << shown[i].text;
        }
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
        DialogCase{"zero X scale refused, nothing kept", Kind::size, command::printScaleFactors, "0", "2",
                   {scalesRefused}, false, 1.0f, 1.0f, "1.0", "1.0"},
        DialogCase{"negative Y scale refused", Kind::phase, command::printScaleFactors, "1", "-2",
                   {scalesRefused}, false, 1.0f, 1.0f, "1.0", "1.0"},
        DialogCase{"text that is no number is refused", Kind::size, command::printScaleFactors, "two", "1",
                   {{"Cannot read 'two' as a number for X-axis scale factor", "Number Check"}}, false, 1.0f, 1.0f,
                   "1.0", "1.0"},
        DialogCase{"offset with a decimal comma", Kind::phase, command::printOffsets, "0", "1,5",
                   {{"Cannot read '1,5' as a number for Y-axis origin offset\nUse a decimal point, not a comma.",
                     "Number Check"}},
                   false, 0.0f, 0.0f, "0", "0"},
        DialogCase{"offset -1 refused", Kind::size, command::printOffsets, "-1", "0",
                   {offsetsRefused}, false, 0.0f, 0.0f, "0", "0"},
        DialogCase{"each value is kept as the value of its text", Kind::size, command::printScaleFactors,
                   "1.23456", "1.23456", {question(scaleQuestion)}, true, 1.235f, 1.2f, " 1.235E+00", " 1.2E+00"}),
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

// The printer gets the window's own drawing, placed as the picture would be stretched.
TEST_F(PrintCommands, NoToTheSaveQuestionLeavesTheSettingsFileUnwritten)
{
    for (auto [kind, scale, offset] : {std::tuple{Kind::size, "2", "10"}, std::tuple{Kind::phase, "3", "20"}}) {
        ScriptedWindow& window = openGraph(kind);
        ui.dialogs.queue(DialogScript("pscale").type(101, scale).type(102, scale).press(1));
        ui.dialogs.queue(DialogScript("prtpos").type(101, offset).type(102, offset).press(1));
        expectBoxes({question(scaleQuestion, Answer::No),
                     question(kind == Kind::size ? sizeOffsetQuestion : phaseOffsetQuestion, Answer::No)});
        choose(window, command::printScaleFactors);
        choose(window, command::printOffsets);
        close(window);
    }
    EXPECT_EQ(ui.profiles.privateFile("LUMORA.INI"), platform::ProfileFile::Absent);
    EXPECT_EQ(print.printScaleY, 3.0f) << "in force all the same";
    EXPECT_EQ(print.printOffsetY, 20.0f);
}

TEST_F(PrintCommands, BeginPrintDrawsTheGraphOnOnePageScaledAndOffset)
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
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.endedPages, 1) << "the page is ended before the document";
    EXPECT_TRUE(document.ended);
    const auto pictures = document.pages[0]->pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(document.pages[0]->texts().empty() && document.pages[0]->lines().empty()) << "the picture alone";
    EXPECT_EQ(pictures[0].picture, (Size{398, 390}));
    EXPECT_EQ(pictures[0].target, (Rect{150, 20, 796, 780}));
    const RecordingSurface shown = lastDrawing(*pictureOf(window));
    const RecordingSurface& printed = *pictures[0].drawing;
    EXPECT_EQ(printed.textStrings(), shown.textStrings());
    ASSERT_EQ(printed.lines().size(), shown.lines().size());
    for (std::size_t i = 0; i < shown.lines().size(); ++i) {
        EXPECT_EQ(printed.lines()[i].from, shown.lines()[i].from) << i;
        EXPECT_EQ(printed.lines()[i].to, shown.lines()[i].to) << i;
        EXPECT_EQ(printed.lines()[i].pen, shown.lines()[i].pen) << i;
    }
    EXPECT_EQ(textAt(printed.texts(), {54, 16}), "Q(ext)");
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

namespace field = resources::control::printSetting;

// A refused OK changes nothing, so Cancel after it leaves the values in force before the dialog
// opened, and nothing refused reaches the settings file.
TEST_F(PrintCommands, CancelAfterARefusedOkRestoresTheValuesBeforeTheDialog)
{
    ScriptedWindow& window = openGraph(Kind::size);
    print.printScaleX = 2.0f;
    print.printScaleXText = " 2.000E+00";
    ui.dialogs.queue(DialogScript("pscale").type(field::x, "0").type(field::y, "3").press(control::ok).press(control::cancel));
    expectBoxes({scalesRefused});
    choose(window, command::printScaleFactors);
    EXPECT_EQ(print.printScaleX, 2.0f);
    EXPECT_EQ(print.printScaleXText, " 2.000E+00");
    EXPECT_EQ(print.printScaleY, 1.0f);
    EXPECT_EQ(ui.dialogs.shown().at(0).selections, std::vector<platform::ControlId>{}) << "a check, not a reading";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "LUMORA.INI"));
}

TEST_F(PrintCommands, AnUnreadableValueIsSelected)
{
    ScriptedWindow& window = openGraph(Kind::phase);
    ui.dialogs.queue(DialogScript("prtpos").type(field::x, "1e40").press(control::ok).press(control::cancel));
    expectBoxes({{"Cannot read '1e40' as a number for X-axis origin offset\nNumbers must be below 3.4E+38 in size.",
                  "Number Check"}});
    choose(window, command::printOffsets);
    EXPECT_EQ(ui.dialogs.shown().at(0).selections, std::vector<platform::ControlId>{field::x});
    EXPECT_EQ(print.printOffsetXText, "0");
}

// Scale factors so small that the picture covers less than a printer dot would print a blank
// page: printing refuses them with a message and prints nothing.
TEST_F(PrintCommands, BeginPrintRefusesADegenerateStretch)
{
    ScriptedWindow& window = openGraph(Kind::size);
    for (const auto& [x, y] : {std::pair{0.001f, 1.0f}, std::pair{1.0f, 0.0001f}}) {
        print.printScaleX = x;
        print.printScaleY = y;
        expectBoxes({{"The scale factors make the printed graph less than one dot wide or high.\n"
                      "Please enter larger scale factors.",
                      "Cannot Print Graph"}});
        choose(window, command::printBegin);
    }
    EXPECT_TRUE(ui.printers.documents().empty());
    EXPECT_EQ(ui.messageBoxes.shown().at(0).owner, window.handle());
}

// Every value the program writes to LUMORA.INI comes back the same after a restart: the extremes
// each dialog accepts, through each of the four print-setting forms and Options.
class RoundTrips : public PrintCommands, public ::testing::WithParamInterface<Kind> {};

TEST_P(RoundTrips, EveryStoredValueReadsBackTheSameAfterARestart)
{
    struct Written {
        Kind kind;
        platform::CommandId command;
        const char *x, *y;
        const char *nang, *ncheck;
    };
    // One graph window kind per test: the windows of both kinds at once are the graph windows'
    // own matter.
    const Kind kind = GetParam();
    const Written cases[] = {
        {Kind::size, command::printScaleFactors, "1.4e-45", "3.4e38", "0", "0"},
        {Kind::size, command::printScaleFactors, "0.5", "1.23456", "181", "32767"},
        {Kind::size, command::printOffsets, "150", "3.4e38", "1", "20"},
        {Kind::size, command::printOffsets, "0", "999.99", "19", "32767"},
        {Kind::phase, command::printScaleFactors, "3.4e38", "1.4e-45", "37", "1"},
        {Kind::phase, command::printOffsets, "0", "999.99", "19", "32767"},
        {Kind::phase, command::printOffsets, "3.4e38", "1.4e-45", "0", "0"},
    };
    ScriptedWindow& window = openGraph(kind);
    for (const Written& c : cases) {
        if (c.kind != kind) continue;
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        const bool scales = c.command == command::printScaleFactors;
        ui.dialogs.queue(
            DialogScript(scales ? "pscale" : "prtpos").type(field::x, c.x).type(field::y, c.y).press(control::ok));
        expectBoxes({question(scales ? scaleQuestion : c.kind == Kind::size ? sizeOffsetQuestion : phaseOffsetQuestion,
                              Answer::Yes)});
        choose(window, c.command);

        const DialogServices services = dialogServices(ui.services(), mainWindow->handle(), "lumora.hlp");
        ui.dialogs.queue(DialogScript("OPTIONS_1")
                             .type(control::options::nang, c.nang)
                             .type(control::options::ncheck, c.ncheck)
                             .press(control::ok));
        expectBoxes({{"Save new NANG and NCHECK values in LUMORA.INI?", "SAVE CHANGES ?", Answer::Yes}});
        ASSERT_EQ(runOptionsDialog(settings, print, angles, ui.profiles, services).result, platform::okId);

        Settings restartedSettings;
        PrintSettings restarted;
        ASSERT_EQ(readSettings(ui.profiles, {ui.messageBoxes, mainWindow->handle()}, restartedSettings, restarted),
                  SettingsFileStatus::read);
        EXPECT_EQ(restarted.printScaleX, print.printScaleX);
        EXPECT_EQ(restarted.printScaleY, print.printScaleY);
        EXPECT_EQ(restarted.printOffsetX, print.printOffsetX);
        EXPECT_EQ(restarted.printOffsetY, print.printOffsetY);
        EXPECT_EQ(restartedSettings.NANG, settings.NANG);
        EXPECT_EQ(restartedSettings.NCHECK, settings.NCHECK);
        EXPECT_EQ(restartedSettings.nangText, settings.nangText);
        EXPECT_EQ(restartedSettings.ncheckText, settings.ncheckText);
    }
    if (kind == Kind::size) {
        EXPECT_EQ(print.printOffsetY, 1000.0f) << "999.99 kept as the value of its text";
    }
}

INSTANTIATE_TEST_SUITE_P(GraphKinds, RoundTrips, ::testing::Values(Kind::size, Kind::phase),
                         [](const auto& info) { return info.param == Kind::size ? "size" : "phase"; });

}  // namespace
}  // namespace lumora::testing
