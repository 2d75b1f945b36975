#include <array>
#include <cstdint>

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

TEST_F(ShellTest, StartUpBuildsTheWindowThenReadsTheSettingsOverIt) {
    bool shownWhenRead = false;
    bool reportWhenRead = false;
    main = startLumora(services, state, plugIns, [&](Settings&, PrintSettings&) {
        auto* window = ui.windows.newest();
        shownWhenRead = window && window->shown();
        reportWhenRead = std::filesystem::exists(report());
        return false;
    });
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(shownWhenRead) << "the settings are read over the visible main window";
    EXPECT_TRUE(reportWhenRead);

    const auto& spec = scripted().spec();
    EXPECT_EQ(spec.caption, "* Lumora 4.2 *");
    EXPECT_EQ(spec.position, (platform::Point{50, 50}));
    EXPECT_EQ(spec.size, (platform::Size{560, 400}));
    EXPECT_EQ(spec.menu, "LUMORA_1");
    EXPECT_EQ(spec.icon, "LUMORA_1");
    EXPECT_TRUE(spec.scrollBars);
    EXPECT_TRUE(spec.resizable);

    EXPECT_EQ(picture(menu()), afterStartUp);
    EXPECT_EQ(main->lineHeight(), 16);  // the scripted fixed-pitch font: 13 + 3
    EXPECT_EQ(main->scroller().units(), (platform::Size{8, 16}));
    EXPECT_EQ(main->scroller().ranges(), (platform::Size{80, 200}));
    EXPECT_EQ(main->viewPageLines(), 400 / 16) << "the first size message sets it";

    EXPECT_TRUE(main->reportLines().empty());
    EXPECT_FALSE(main->dataChanged());
    EXPECT_EQ(state.settings.NANG, 37);
    EXPECT_EQ(state.settings.nangText, " 37");
    EXPECT_FALSE(state.settings.crossSectionOption);
    EXPECT_EQ(state.model.selection.modelKind, ModelKind::none);
    EXPECT_EQ(state.model.paramTable.paramText(4, 1).substr(0, 3), "1.0") << "model defaults are loaded";
    EXPECT_EQ(contentsOf(report()), "");
    EXPECT_EQ(main->helpFilePath(), "/opt/lumora/lumora.hlp");
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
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
    run.eachSlice = [&] { during.push_back(picture(menu())); };
    choose(command::run);
    loop();
    EXPECT_EQ(during, std::vector<std::string>(3, duringRun));
    EXPECT_EQ(picture(menu()), "1 111 11111 11111 1 111111") << "after a range run that finished";

    run.finishedOffers = MenuOffers{true, false, true};  // one radius: no series to draw
    choose(command::run);
    loop();
    EXPECT_EQ(picture(menu()), "1 111 11111 00000 1 111111") << "after a single radius";

    choose(command::run);
    choose(command::stop);  // reaches the window during the run's first slice
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    loop();
    EXPECT_EQ(run.stopped, 1);
    EXPECT_EQ(picture(menu()), "1 111 11111 00000 0 111111") << "after a stopped run";

    choose(command::reset);
    loop();
    EXPECT_EQ(picture(menu()), afterStartUp) << "after Reset";

    choose(command::run);
    chooseAfter(command::fileNew);
    loop();
    EXPECT_EQ(picture(menu()), afterStartUp) << "after New";
}

TEST_F(ShellTest, WhileARunDispatchesOnlyStopExitAndHelpGetThrough) {
    start();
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
    EXPECT_EQ(run.runs, 1);
    EXPECT_EQ(run.stopped, 0) << "No lets the run go on";
    EXPECT_TRUE(main->dataChanged());
}

TEST_F(ShellTest, StopOutsideARunDoesNothing) {
    start();
    choose(command::stop);
    loop();
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
    EXPECT_FALSE(state.flags.stopRequested);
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
    // As the data-entry dialogs do on an accepted OK.
    plugIns.dialogProcedure = [&](platform::CommandId id, MainWindow& window) {
        struct Confirm final : platform::DialogProcedure {
            ModelSelection& selection;
            int position;
            Confirm(ModelSelection& s, int p) : selection(s), position(p) {}
            void initialise(platform::Dialog&) override {}
            void command(platform::Dialog& dialog, platform::ControlId control) override {
                if (control == platform::okId) selection.modelMenuPosition = static_cast<std::int16_t>(position);
                dialog.end(control);
            }
        };
        int position = -1;
        for (const auto& c : cases)
            if (c.command == id) position = c.position;
        return std::make_unique<Confirm>(window.state().model.selection, position);
    };
    start();
    auto checkedItems = [this] {
        std::vector<int> checked;
        for (int item = 0; item < 11; ++item)
            if (menu().checkedAt(1, item)) checked.push_back(item);
        return checked;
    };
    EXPECT_EQ(checkedItems(), std::vector<int>{0});
    for (const auto& c : cases) {
        // Cancel first: the check mark stays where it was.
        ui.dialogs.queue(DialogScript(c.dialog).press(platform::cancelId));
        ui.dialogs.queue(DialogScript(c.dialog).press(platform::okId));
        choose(c.command);
        choose(c.command);
        const int paintsBefore = scripted().paints();
        loop();
        EXPECT_EQ(checkedItems(), std::vector<int>{c.position}) << c.dialog;
        EXPECT_GT(scripted().paints(), paintsBefore) << "the view repaints after " << c.dialog;
        EXPECT_EQ(ui.dialogs.shown().back().owner, mainHandle());
    }
}

TEST_F(ShellTest, OptionsAndModelDialogsWithoutTheirChecksCloseAndOfferHelp) {
    start();
    ui.dialogs.queue(DialogScript("OPTIONS_1").press(platform::okId));
    ui.dialogs.queue(DialogScript("ID_9").press(resources::control::help).press(platform::cancelId));
    choose(command::options);
    choose(command::modelHybrid);
    loop();
    ASSERT_EQ(ui.dialogs.shown().size(), 2u);
    ASSERT_EQ(ui.help.shown().size(), 1u);
    EXPECT_EQ(ui.help.shown()[0].file, "/opt/lumora/lumora.hlp");
    EXPECT_EQ(ui.help.shown()[0].owner, ui.dialogs.shown()[1].handle);
    EXPECT_EQ(state.model.selection.modelKind, ModelKind::none);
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
