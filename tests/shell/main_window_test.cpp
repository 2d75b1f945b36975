#include <array>
#include <cstdint>

#include "model/model_table.h"
#include "shell/help_commands.h"
#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

// The menu bar in one line: New | Save, Save as, Print | Model, Options, Graph, Reset, Run |
// the four size graphs and All Four | Phase Function | Exit, STOP, the Help popup and its items.
std::string picture(const ScriptedMenu& menu) {
    auto bits = [&menu](std::initializer_list<platform::CommandId> ids) {
        std::string out;
        for (auto id : ids) out += menu.sends(id) ? '1' : '0';
        return out;
    };
    std::string topLevels;
    for (int at = 1; at <= 5; ++at) topLevels += menu.topLevelEnabled(at) ? '1' : '0';
    return bits({command::fileNew}) + " " + bits({command::fileSave, command::fileSaveAs, command::filePrint}) + " " +
           topLevels + " " +
           bits({command::graphExtinction, command::graphScattering, command::graphAbsorption,
                 command::graphBackscatter, command::graphAllFour}) +
           " " + bits({command::graphPhaseFunction}) + " " +
           bits({command::fileExit, command::stop, command::helpIndex, command::helpStartup, command::helpOnHelp,
                 command::helpAbout});
}

constexpr const char* afterStartUp = "1 000 11111 00000 0 111111";
constexpr const char* duringRun = "0 000 00000 00000 0 111111";

TEST_F(ShellTest, StartUpBuildsTheWindowWithItsMenuScrollerAndEmptyReport) {
    start();
    const auto& attributes = scripted().attributes();
    EXPECT_EQ(attributes.caption, "* Lumora 4.2 *");
    EXPECT_EQ(attributes.position, (platform::Point{50, 50}));
    EXPECT_EQ(attributes.size, (platform::Size{80 * 8 + 24, 400})) << "80 characters of the fixed-pitch font, 8 wide";
    EXPECT_EQ(attributes.menu, "LUMORA_1");
    EXPECT_EQ(attributes.icon, "LUMORA_1");
    EXPECT_TRUE(attributes.scrollBars);
    EXPECT_TRUE(attributes.resizable);
    EXPECT_TRUE(scripted().shown());

    EXPECT_EQ(picture(menu()), afterStartUp);
    EXPECT_EQ(main->lineHeight(), 16);  // the scripted fixed-pitch font: 13 + 3
    EXPECT_EQ(main->scroller().units(), (platform::Size{8, 16}));
    EXPECT_EQ(main->scroller().ranges(), (platform::Size{80, 0})) << "nothing to scroll through yet";
    EXPECT_EQ(main->viewPageLines(), 400 / 16) << "the first size message sets it";

    EXPECT_TRUE(main->reportLines().empty());
    EXPECT_FALSE(main->dataChanged());
    EXPECT_EQ(state.settings.NANG, 37);
    EXPECT_EQ(state.settings.nangText, " 37");
    EXPECT_FALSE(state.settings.crossSectionOption);
    EXPECT_EQ(state.model.selection.modelKind, ModelKind::none);
    EXPECT_EQ(state.model.paramTable.paramText(4, field::first).substr(0, 3), "1.0") << "model defaults are loaded";
    EXPECT_EQ(contentsOf(report()), "");
    EXPECT_EQ(main->helpFilePath(), "/opt/lumora/lumora.hlp");
    EXPECT_TRUE(ui.messageBoxes.shown().empty()) << "no settings file: the built-in values, silently";
}

TEST_F(ShellTest, TheSettingsFileIsReadOverTheMainWindow) {
    writeFile(settingsFolder.path() / "LUMORA.INI",
              "[lumora]\nxscale=2.0\nxoffset=150\nyscale=1.5\nyoffset=100\nnangval=91\nncheck=30\n");
    start();
    EXPECT_EQ(state.settings.NANG, 91);
    EXPECT_EQ(state.settings.NCHECK, 30);
    EXPECT_FLOAT_EQ(state.print.printScaleX, 2.0f);
    main.reset();

    writeFile(settingsFolder.path() / "LUMORA.INI", "[lumora]\nxscale=2.0\n");
    state = ProgramState{};
    ui.messageBoxes.answer(Answer::Ok);
    start();
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].text, "Bad or missing data in LUMORA.INI - all data ignored!");
    EXPECT_EQ(ui.messageBoxes.shown()[0].owner, mainHandle());
    EXPECT_EQ(state.settings.NANG, 37);
}

TEST(HelpFilePath, IsTheFullFolderOfTheProgramWhateverItsLength) {
    const std::string deep = "/" + std::string(150, 'd') + "/" + std::string(120, 'e');
    EXPECT_EQ(helpFilePathFor("/opt/lumora/lumora"), "/opt/lumora/lumora.hlp");
    EXPECT_EQ(helpFilePathFor(deep + "/lumora"), deep + "/lumora.hlp");
    EXPECT_EQ(helpFilePathFor("lumora"), "lumora.hlp");
}

TEST_F(ShellTest, MenusFollowRunsResetAndNew) {
    start();
    std::vector<std::string> during;
    eachPumpCall = [&] { during.push_back(picture(menu())); };
    chooseModel(rows::sizeParameterRange, 3);
    finishedRun();
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during, std::vector<std::string>(during.size(), duringRun));
    EXPECT_EQ(picture(menu()), "1 111 11111 11111 1 111111") << "after a range run that finished";
    eachPumpCall = [] {};

    chooseModel(rows::oneRadius);
    finishedRun();
    EXPECT_EQ(picture(menu()), "1 111 11111 00000 1 111111") << "after a single radius";

    chooseModel(rows::radiusRange);
    choose(command::run);
    choose(command::stop);  // reaches the window at the run's first message check
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    loop();
    EXPECT_EQ(state.run.sizeResults.storedRows, 0) << "stopped before its first radius";
    EXPECT_EQ(picture(menu()), "1 111 11111 00000 0 111111") << "after a stopped run";

    ui.messageBoxes.expect("Do you want to save?", Answer::No);  // the finished runs before
    choose(command::reset);
    loop();
    EXPECT_EQ(picture(menu()), afterStartUp) << "after Reset";

    chooseModel(rows::oneSizeParameter);
    finishedRun();
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    choose(command::fileNew);
    loop();
    EXPECT_EQ(picture(menu()), afterStartUp) << "after New";
}

TEST_F(ShellTest, WhileARunDispatchesOnlyStopExitAndHelpGetThrough) {
    start();
    chooseModel(rows::radiusRange);
    choose(command::run);
    for (auto id : {command::fileNew, command::fileSave, command::modelSingleSize, command::options,
                    command::graphPhaseFunction, command::reset, command::run})
        choose(id);
    choose(command::helpOnHelp);
    choose(command::stop);
    ui.messageBoxes.expect("Abort calculation loop?", Answer::No);
    loop();
    EXPECT_EQ(scripted().refusedCommands(), 7);
    ASSERT_EQ(ui.help.shown().size(), 1u);
    EXPECT_EQ(ui.help.shown()[0].file, "WINHELP.HLP");
    EXPECT_EQ(state.run.counters.runCount, 2) << "one run, to its end: No lets it go on";
    EXPECT_EQ(state.run.sizeResults.storedRows, 10);
    EXPECT_TRUE(main->dataChanged());
}

TEST_F(ShellTest, StopOutsideARunDoesNothing) {
    start();
    choose(command::stop);
    loop();
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
    EXPECT_FALSE(state.run.flags.stopRequested);
    EXPECT_EQ(picture(menu()), afterStartUp);
}

TEST_F(ShellTest, TheCheckMarkIsOnTheConfirmedModelAlone) {
    struct Case {
        platform::CommandId command;
        const char* dialog;
        int position;
    };
    const std::array cases{Case{command::modelSingleSize, "CASE_1", 0},   Case{command::modelSizeRange, "CASE_3", 1},
                           Case{command::modelSingleRadius, "CASE_2", 2}, Case{command::modelRadiusRange, "CASE_4", 3},
                           Case{command::modelModifiedGamma, "ID_5", 4},  Case{command::modelGammaFog, "ID_6", 5},
                           Case{command::modelLogNormal, "ID_1", 6},      Case{command::modelPowerLaw, "ID_3", 7},
                           Case{command::modelRain, "ID_8", 8},           Case{command::modelHybrid, "ID_9", 9},
                           Case{command::modelDoubleExponential, "ID_2", 10}};
    start();
    auto checkedItems = [this] {
        std::vector<int> checked;
        for (int item = 0; item < 11; ++item)
            if (menu().checkedAt(1, item)) checked.push_back(item);
        return checked;
    };
    EXPECT_EQ(checkedItems(), std::vector<int>{0});
    for (const auto& c : cases) {
        // Cancel first: the check mark stays where it was. Then OK with the default values.
        ui.dialogs.queue(DialogScript(c.dialog).press(platform::cancelId));
        ui.dialogs.queue(DialogScript(c.dialog).press(platform::okId));
        choose(c.command);
        choose(c.command);
        const int paintsBefore = scripted().paints();
        loop();
        EXPECT_EQ(checkedItems(), std::vector<int>{c.position}) << c.dialog;
        EXPECT_EQ(state.model.selection.modelMenuPosition, c.position) << c.dialog;
        EXPECT_GT(scripted().paints(), paintsBefore) << "the view repaints after " << c.dialog;
        EXPECT_EQ(ui.dialogs.shown().back().owner, mainHandle());
    }
}

TEST_F(ShellTest, PrintPutsTheViewsLinesOnThePrinter) {
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    choose(command::filePrint);
    loop();
    ASSERT_EQ(ui.printers.documents().size(), 1u);
    const auto& document = *ui.printers.documents()[0];
    EXPECT_EQ(document.name, "HardCopy");
    std::vector<std::string> printed;
    for (const auto& text : document.pages.at(0)->texts()) printed.push_back(text.text);
    // The heading, then each view line behind eight blanks, cut to 70 characters.
    const std::vector<std::string> expected{
        " ",
        " ",
        "         Lumora Results:",
        " ",
        "          Mie Size    Qext      Qsca      Qabs      Qbak       M         K    ",
        "         --------- --------- --------- --------- ---------  --------  --------",
        "         1.000E+00 1.579E-01 1.521E-01 5.769E-03 1.345E-01 1.420E+00 2.000E-03",
        "         =====================================================================",
    };
    EXPECT_EQ(printed, expected);
}

// The main window after a range run of five sizes, and the size graph of all four it opened.
class GraphsAfterARun : public ShellTest {
protected:
    void SetUp() override {
        start();
        chooseModel(rows::sizeParameterRange, 5);
        finishedRun();
        choose(command::graphAllFour);
        loop();
        graph = ui.windows.newest();
        ASSERT_NE(graph, nullptr);
    }
    ScriptedWindow* graph = nullptr;
};

TEST_F(GraphsAfterARun, TheGraphMenuOpensGraphWindowsThatResetAndExitLeaveSafely) {
    EXPECT_EQ(graph->attributes().caption, "lumora Graphs");
    EXPECT_EQ(graph->attributes().parent, mainHandle());
    EXPECT_TRUE(main->graphs().graphOpen());

    choose(command::graphPhaseFunction);  // a window of its own kind
    loop();
    ScriptedWindow* phase = ui.windows.newest();
    ASSERT_NE(phase, graph);
    EXPECT_EQ(phase->attributes().caption, "Lumora Graphs");

    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    choose(command::reset);
    loop();
    EXPECT_FALSE(main->graphs().graphOpen() || state.run.flags.sizeGraphReady || state.run.flags.phaseGraphReady);
    EXPECT_EQ(picture(menu()), afterStartUp);
    EXPECT_TRUE(graph->exists() && phase->exists()) << "Reset leaves the windows to the user";

    // The next run's graph commands bring them to the front: no window opens over another.
    finishedRun();
    choose(command::graphExtinction);
    choose(command::graphPhaseFunction);
    loop();
    EXPECT_EQ(ui.windows.registry().handles().size(), 3u);
    EXPECT_EQ(graph->shows(), 2);
    EXPECT_EQ(phase->shows(), 2);

    choose(command::fileExit);
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    loop();
    EXPECT_FALSE(open());
    main.reset();
    EXPECT_EQ(ui.windows.newest(), nullptr) << "the graph windows went with the program";
}

TEST_F(GraphsAfterARun, AGraphWindowsPrintCommandsWaitUntilTheRunHasEnded) {
    choose(command::run);
    ui.windows.queue(ChooseCommand{graph->handle(), command::printBegin});  // at the run's first message check
    ui.windows.queue(ChooseCommand{graph->handle(), command::printScaleFactors});
    const int paints = graph->paints();
    ui.windows.queue(platform::scripted::Uncover{graph->handle(), {0, 0, 50, 50}});
    loop();
    EXPECT_EQ(graph->refusedCommands(), 2);
    EXPECT_GT(graph->paints(), paints) << "repaints are served during the run";
    EXPECT_TRUE(ui.printers.documents().empty());
    EXPECT_EQ(state.run.sizeResults.storedRows, 5) << "the second run went to its end";

    ui.windows.queue(ChooseCommand{graph->handle(), command::printBegin});
    loop();
    EXPECT_EQ(ui.printers.documents().size(), 1u) << "after the run the command gets through";
}

TEST_F(ShellTest, ARunAfterADialogComputesTheConfirmedModel) {
    start();
    ui.dialogs.queue(DialogScript("CASE_1").type(resources::control::sizeParameter::x, "2.5").press(platform::okId));
    choose(command::modelSingleSize);
    chooseAfter(command::run);
    loop();
    EXPECT_EQ(state.model.selection.modelKind, ModelKind::oneSizeParameter);
    EXPECT_FLOAT_EQ(state.run.values.X, 2.5f);
    EXPECT_TRUE(main->dataChanged());
    EXPECT_NE(contentsOf(report()).find(" 2.500E+00"), std::string::npos);
    EXPECT_FALSE(main->reportLines().empty());
}

TEST_F(ShellTest, HelpCommandsOpenOurDocumentsAndDialogs) {
    ui.system.path = "/usr/local/lib/lumora/bin/lumora";
    start();
    ui.dialogs.queue(DialogScript("startup").press(platform::okId));
    ui.dialogs.queue(DialogScript("ABOUT_LUMORA").enter());
    choose(command::helpIndex);
    choose(command::helpOnHelp);
    choose(command::helpStartup);
    choose(command::helpAbout);
    loop();
    ASSERT_EQ(ui.help.shown().size(), 2u);
    EXPECT_EQ(ui.help.shown()[0].file, "/usr/local/lib/lumora/bin/lumora.hlp");
    EXPECT_EQ(ui.help.shown()[1].file, "WINHELP.HLP");
    for (const auto& request : ui.help.shown()) EXPECT_EQ(request.owner, mainHandle());
    ASSERT_EQ(ui.dialogs.shown().size(), 2u);
    EXPECT_EQ(ui.dialogs.shown()[0].name, "startup");
    EXPECT_EQ(ui.dialogs.shown()[1].name, "ABOUT_LUMORA");
    EXPECT_EQ(ui.dialogs.shown()[1].owner, mainHandle());
}

}  // namespace
}  // namespace lumora::shell::test
