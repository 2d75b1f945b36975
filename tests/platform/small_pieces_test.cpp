#include <gtest/gtest.h>

#include <fstream>

#include "platform/dialog.h"
#include "platform/printer.h"
#include "platform/resource.h"
#include "platform/scripted/scripted_services.h"
#include "platform/scripted/temporary_folder.h"
#include "platform/system_info.h"

namespace lumora::platform {
namespace {

TEST(PrinterDescription, SplitsAtTheFirstTwoCommas) {
    struct Case {
        std::string_view text;
        PrinterDescription expected;
    };
    for (const auto& [text, expected] : {
             Case{"Laser,cups,LPT1:", {"Laser", "cups", "LPT1:"}},
             Case{"Laser", {"Laser", "", ""}},
             Case{"Laser,cups", {"Laser", "cups", ""}},
             Case{",,,", {"", "", ","}},
             Case{"PDF,pdf,/tmp/a,b.pdf", {"PDF", "pdf", "/tmp/a,b.pdf"}},
             Case{"", {"", "", ""}},
         })
        EXPECT_EQ(parsePrinterDescription(text), expected) << text;
}

TEST(SettingsFolder, FollowsTheConfigHomeThenTheHomeFolder) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        std::filesystem::path expected;
    };
    for (const auto& [variables, expected] : {
             Case{{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}}, "/cfg/lumora"},
             Case{{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/lumora"},
             Case{{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/lumora"},
             Case{{}, ".config/lumora"},
         }) {
        scripted::ScriptedSystemInfo system;
        system.variables = variables;
        EXPECT_EQ(settingsFolder(system), expected);
    }
}

TEST(HelpFiles, AreFoundBesideTheProgramFirstThenInTheInstalledFolder) {
    scripted::TemporaryFolder root;
    const auto program = root.path() / "bin" / "lumora";
    const auto beside = program.parent_path() / "lumora.hlp";
    const auto installed = (program.parent_path() / installedHelpFolder() / "lumora.hlp").lexically_normal();
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::create_directories(installed.parent_path());
    struct Case {
        std::vector<std::filesystem::path> present;
        std::filesystem::path expected;
    };
    for (const auto& [present, expected] : {
             Case{{beside, installed}, beside},
             Case{{installed}, installed},
             Case{{beside}, beside},
             Case{{}, beside},
         }) {
        std::filesystem::remove(beside);
        std::filesystem::remove(installed);
        for (const auto& file : present) std::ofstream(file) << "<html></html>";
        EXPECT_EQ(findHelpFile(program.string(), "lumora.hlp"), expected) << present.size() << " files";
    }
    std::ofstream(installed) << "<html></html>";
    std::filesystem::create_directory(beside);
    EXPECT_EQ(findHelpFile(program.string(), "lumora.hlp"), installed) << "a folder is no help file";
}

constexpr ControlTemplate controls[] = {{ControlKind::Edit, 101, {}, {}}, {ControlKind::DefaultButton, okId, "&OK", {}}};
constexpr DialogTemplate dialogs[] = {{"CASE_1", "One", 10, 10, controls}, {"Options_1", "Two", 10, 10, {}}};
constexpr ResourceCatalog catalog{{}, dialogs, {}};

TEST(ResourceLookUp, IgnoresTheCaseOfNames) {
    EXPECT_EQ(findDialog(catalog, "case_1"), &dialogs[0]);
    EXPECT_EQ(findDialog(catalog, "OPTIONS_1"), &dialogs[1]);
    EXPECT_EQ(findDialog(catalog, "CASE_"), nullptr);
    EXPECT_EQ(findMenu(catalog, "case_1"), nullptr);
    EXPECT_EQ(findControl(dialogs[0], 1), &controls[1]);
    EXPECT_EQ(findControl(dialogs[0], 2), nullptr);
    EXPECT_EQ(findControl(dialogs[0], noControlId), nullptr);
}

TEST(ActionPump, RunsItsActionWithTheCallNumber) {
    bool stopRequested = false;
    scripted::ActionPump pump([&](int call) { stopRequested = call == 3; });
    int slices = 0;
    while (!stopRequested) {
        pump.dispatchWaiting();
        ++slices;
    }
    EXPECT_EQ(slices, 3);
    EXPECT_EQ(pump.calls(), 3);
}

}  // namespace
}  // namespace lumora::platform
