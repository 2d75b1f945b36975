// The Options dialog and the settings file "LUMORA.INI", kept as a real file in a temporary
// folder.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialog_fixture.h"
#include "model/init_model_data.h"
#include "input/options_dialog.h"
#include "input/settings_file.h"
#include "platform/scripted/odd_files.h"

namespace lumora::testing {
namespace {

const Box nangNegative{"Number of angles must be > 0 !", "Error in number of pfn angles !"};
const Box nangTooLarge{"Number of angles must be <= 181 !", "Error in number of pfn angles!"};
const Box ncheckNegative{"NCHECK must be > 0!", "Error in value of NCHECK!"};
const Box badFile{"Bad or missing data in LUMORA.INI - all data ignored!", "* LUMORA.INI PROBLEM ENCOUNTERED ! *"};
const Box saveFailed{"Save Failed.", "* OOPS ! SORRY!*"};

Box saveQuestion(Answer answer) { return {"Save new NANG and NCHECK values in LUMORA.INI?", "SAVE CHANGES ?", answer}; }

class Options : public DialogTest {
protected:
    platform::DialogOutcome openOptions(DialogScript script)
    {
        ui.dialogs.queue(std::move(script));
        return runOptionsDialog(settings, print, angles, ui.profiles, services);
    }

    std::filesystem::path settingsPath() const { return folder.path() / "LUMORA.INI"; }
    void writeSettingsFile(const std::string& content) const { std::ofstream(settingsPath(), std::ios::binary) << content; }
    std::string settingsFileText() const
    {
        std::ifstream in(settingsPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    SettingsFileStatus read() { return readSettings(ui.profiles, {ui.messageBoxes, mainWindow}, settings, print); }

    Settings settings;
    PrintSettings print;
    AngularArrays angles;
};

TEST_F(Options, OpeningShowsTheSettingsAndOkJudgesBothNumbers)
{
    struct Judged {
        const char *nang, *ncheck;
        std::vector<Box> boxes;
        std::int16_t NANG, NCHECK;  // in force afterwards
        const char *nangText, *ncheckText;
    };
    const Judged cases[] = {
        {"0", "20", {saveQuestion(Answer::No)}, 0, 20, "  0", " 20"},
        {"181", "0", {saveQuestion(Answer::No)}, 181, 0, "181", "  0"},
        {"1 9", "3 2767", {saveQuestion(Answer::No)}, 19, 32767, " 19", "32767"},
        {"182", "20", {nangTooLarge}, 37, 20, " 37", "20"},
        {"-5", "-1", {nangNegative, ncheckNegative}, 37, 20, " 37", "20"},
        {"40000", "x", {unreadable("40000", "No. of angles (NANG)", "Whole numbers lie between -32768 and 32767.",
                                   "a whole number")},
         37, 20, " 37", "20"},
    };
    for (const Judged& c : cases) {
        settings = Settings{};
        expectBoxes(c.boxes);
        DialogScript script("OPTIONS_1");
        script.type(control::options::nang, c.nang).type(control::options::ncheck, c.ncheck).press(control::ok);
        if (c.NANG == 37) script.press(control::cancel);
        openOptions(script);
        EXPECT_EQ(settings.NANG, c.NANG) << c.nang;
        EXPECT_EQ(settings.NCHECK, c.NCHECK) << c.ncheck;
        EXPECT_EQ(settings.nangText, c.nangText) << c.nang;
        EXPECT_EQ(settings.ncheckText, c.ncheckText) << c.ncheck;
    }
    const auto& opened = ui.dialogs.shown()[0];
    EXPECT_EQ(opened.openingTexts.at(control::options::nang), " 37");
    EXPECT_EQ(opened.openingTexts.at(control::options::ncheck), "20");
    EXPECT_FALSE(opened.openingChecks.at(control::options::crossSections));
    EXPECT_EQ(ui.messageBoxes.shown()[5].icon, platform::MessageIcon::Exclamation) << "NCHECK's box";
    EXPECT_EQ(ui.messageBoxes.shown()[0].icon, platform::MessageIcon::Question);
    EXPECT_FALSE(std::filesystem::exists(settingsPath())) << "No writes nothing";
}

TEST_F(Options, TheCheckBoxTakesEffectEvenWhenTheNumbersAreRefused)
{
    expectBoxes({nangTooLarge});
    openOptions(DialogScript("OPTIONS_1").check(control::options::crossSections).type(control::options::nang, "200").press(control::ok).press(control::cancel));
    EXPECT_TRUE(settings.crossSectionOption);
    EXPECT_EQ(settings.NANG, 37);
    openOptions(DialogScript("OPTIONS_1").check(control::options::crossSections, false).press(control::cancel));
    EXPECT_TRUE(ui.dialogs.shown()[1].openingChecks.at(control::options::crossSections));
    EXPECT_TRUE(settings.crossSectionOption) << "Cancel changes nothing";
}

TEST_F(Options, AcceptedNangRebuildsTheAngleGrid)
{
    expectBoxes({saveQuestion(Answer::No)});
    openOptions(DialogScript("OPTIONS_1").type(control::options::nang, "19").press(control::help).enter());
    EXPECT_EQ(angles.angleStep, 10.0f);
    for (int j = 1; j <= 19; ++j) EXPECT_EQ(angles.thetaDegrees[static_cast<std::size_t>(j - 1)], 10.0f * (j - 1));
    EXPECT_EQ(angles.MU[18], -1.0f);
    EXPECT_EQ(ui.help.shown().size(), 1u);
}

TEST_F(Options, YesWritesTheSixKeysInOrderAndKeepsTheRestOfTheFile)
{
    writeSettingsFile("[other]\nkey=keep\n");
    print.printScaleYText = " 1.500E+00";
    expectBoxes({saveQuestion(Answer::Yes)});
    openOptions(DialogScript("OPTIONS_1").type(control::options::nang, "91").type(control::options::ncheck, "30").press(control::ok));
    EXPECT_EQ(settingsFileText(),
              "[other]\nkey=keep\n[lumora]\nxscale=1.0\nxoffset=0\nyscale= 1.500E+00\nyoffset=0\nnangval= 91\nncheck= 30\n");

    Settings readBack;
    PrintSettings printBack;
    ASSERT_EQ(readSettings(ui.profiles, {ui.messageBoxes, mainWindow}, readBack, printBack), SettingsFileStatus::read);
    EXPECT_EQ(readBack.NANG, 91);
    EXPECT_EQ(readBack.NCHECK, 30);
    EXPECT_EQ(printBack.printScaleY, 1.5f);
}

TEST(OptionsSaving, AFolderThatCannotBeWrittenShowsSaveFailed)
{
    platform::scripted::TemporaryFolder folder;
    std::ofstream(folder.path() / "blocker") << "a file where the settings folder should be";
    platform::scripted::ScriptedPlatform ui(resources::catalog(), folder.path() / "blocker" / "lumora");
    const DialogServices services = dialogServices(ui.services(), ui.handles.take(), helpFile);
    Settings settings;
    PrintSettings print;
    AngularArrays angles;

    ui.messageBoxes.expect("Save new NANG and NCHECK values in LUMORA.INI?", Answer::Yes);
    ui.messageBoxes.expect("Save Failed.", Answer::Ok);
    ui.dialogs.queue(DialogScript("OPTIONS_1").type(control::options::nang, "19").press(control::ok));
    EXPECT_EQ(runOptionsDialog(settings, print, angles, ui.profiles, services).result, platform::okId);
    EXPECT_EQ(ui.messageBoxes.shown().at(1).caption, "* OOPS ! SORRY!*");
    EXPECT_EQ(settings.NANG, 19) << "the settings in memory stay in force";
}

TEST_F(Options, SettingsFileValuesAreTakenOverWithTheirTexts)
{
    writeSettingsFile("[lumora]\nxscale=2.0\nxoffset=150\nyscale=1.5\nyoffset=100\nnangval=91\nncheck=30\n");
    ASSERT_EQ(read(), SettingsFileStatus::read);
    EXPECT_EQ(print.printScaleX, 2.0f);
    EXPECT_EQ(print.printScaleXText, " 2.000E+00");
    EXPECT_EQ(print.printScaleYText, " 1.500E+00");
    EXPECT_EQ(print.printOffsetX, 150.0f);
    EXPECT_EQ(print.printOffsetXText, " 1.500E+02");
    EXPECT_EQ(print.printOffsetYText, " 1.000E+02");
    EXPECT_EQ(settings.NANG, 91);
    EXPECT_EQ(settings.nangText, " 91");
    EXPECT_EQ(settings.NCHECK, 30);
    EXPECT_EQ(settings.ncheckText, " 30");
}

// The print settings are read in the width they are written in; NANG and NCHECK keep the
// 8-character rule.
TEST_F(Options, PrintSettingsAreReadWholeAndTheCountsCutTo8Characters)
{
    writeSettingsFile("[lumora]\nxscale= 2.000E+01\nxoffset= 1.500E+02\nyscale= 5.000E-01\nyoffset=1.0E+02\n"
                      "nangval=  91\nncheck=000000030\n");
    ASSERT_EQ(read(), SettingsFileStatus::read);
    EXPECT_EQ(print.printScaleX, 20.0f);
    EXPECT_EQ(print.printOffsetX, 150.0f);
    EXPECT_EQ(print.printScaleY, 0.5f);
    EXPECT_EQ(print.printOffsetY, 100.0f);
    EXPECT_EQ(print.printOffsetYText, " 1.000E+02");
    EXPECT_EQ(settings.NANG, 91);
    EXPECT_EQ(settings.NCHECK, 3) << "00000003";
}

TEST_F(Options, BadSettingsFilesChangeNothing)
{
    const std::string good[] = {"xscale=2", "xoffset=1", "yscale=2", "yoffset=1", "nangval=91", "ncheck=30"};
    struct Bad {
        const char* id;
        std::size_t line;  // of `good`, replaced by `text`
        const char* text;
    };
    for (const Bad& b : {Bad{"ncheck missing", 5, ""}, Bad{"yscale empty", 2, "yscale="},
                         Bad{"a value starting with ?", 1, "xoffset=?1"}, Bad{"NANG 182", 4, "nangval=182"},
                         Bad{"NANG -1", 4, "nangval=-1"}, Bad{"NCHECK -1", 5, "ncheck=-1"},
                         Bad{"NANG beyond 16 bits", 4, "nangval=99999"}, Bad{"an offset of letters", 1, "xoffset=abc"},
                         Bad{"NANG 9.5", 4, "nangval=9.5"}, Bad{"NCHECK of letters", 5, "ncheck=abc"},
                         Bad{"X scale 0", 0, "xscale=0"}, Bad{"Y scale -1", 2, "yscale=-1"},
                         Bad{"Y offset -1", 3, "yoffset=-1"}, Bad{"X scale beyond 32 bits", 0, "xscale=1e39"}}) {
        std::string content = "[lumora]\n";
        for (std::size_t i = 0; i < std::size(good); ++i) content += (i == b.line ? std::string(b.text) : good[i]) + "\n";
        writeSettingsFile(content);
        expectBoxes({badFile});
        EXPECT_EQ(read(), SettingsFileStatus::badData) << b.id;
        EXPECT_EQ(settings.NANG, 37) << b.id;
        EXPECT_EQ(settings.ncheckText, "20") << b.id;
        EXPECT_EQ(print.printScaleXText, "1.0") << b.id;
    }
    EXPECT_EQ(ui.messageBoxes.shown().at(0).owner, mainWindow);
    EXPECT_EQ(ui.messageBoxes.shown().at(0).icon, platform::MessageIcon::Exclamation);
}

TEST_F(Options, NoFileOrNoXscaleIsSilent)
{
    EXPECT_EQ(read(), SettingsFileStatus::missing);
    writeSettingsFile("[lumora]\nxoffset=1\nyscale=2\nyoffset=1\nnangval=91\nncheck=30\n");
    EXPECT_EQ(read(), SettingsFileStatus::missing);
    EXPECT_EQ(settings.NANG, 37);
}

// A folder, a pipe, a link to an endless device or 10 MB of random bytes in place of the file:
// start-up neither waits nor fails, shows the bad-data message and keeps the built-in values.
TEST_F(Options, OddSettingsFilesGiveTheBadDataMessageAndTheBuiltInValues)
{
    using namespace std::chrono_literals;
    namespace scripted = platform::scripted;
    for (scripted::OddFile kind : scripted::oddFiles) {
        SCOPED_TRACE(scripted::nameOf(kind));
        std::filesystem::remove_all(settingsPath());
        scripted::makeOddFile(settingsPath(), kind);
        expectBoxes({badFile});
        Settings fresh;
        PrintSettings freshPrint;
        const auto reader = settingsFileReader(ui.profiles, {ui.messageBoxes, mainWindow});
        const auto read = scripted::returnsWithin([&] { return reader(fresh, freshPrint); }, settingsPath(), 5s);
        EXPECT_EQ(read, false);
        EXPECT_EQ(fresh.NANG, 37);
        EXPECT_EQ(fresh.ncheckText, "20");
        EXPECT_EQ(freshPrint.printScaleXText, "1.0");
        EXPECT_EQ(writeSettings(ui.profiles, fresh, freshPrint), platform::ProfileStatus::Failed)
            << "what cannot be read is not replaced";
        EXPECT_TRUE(scripted::isOddFile(settingsPath(), kind));
    }
    EXPECT_EQ(ui.messageBoxes.shown().size(), std::size(scripted::oddFiles));
}

TEST_F(Options, StartUpTakesTheFileOrKeepsTheBuiltInValues)
{
    writeSettingsFile("[lumora]\nxscale=2.0\nxoffset=150\nyscale=1.5\nyoffset=100\nnangval=91\nncheck=30\n");
    initModelData(model, settings, print, angles, settingsFileReader(ui.profiles, {ui.messageBoxes, mainWindow}));
    EXPECT_EQ(settings.NANG, 91);
    EXPECT_EQ(settings.NCHECK, 30);
    EXPECT_EQ(print.printOffsetYText, " 1.000E+02");
    EXPECT_EQ(angles.angleStep, 2.0f);

    writeSettingsFile("[lumora]\nxscale=2.0\nxoffset=150\nyscale=1.5\nyoffset=100\nnangval=91\n");
    expectBoxes({badFile});
    Settings fresh;
    PrintSettings freshPrint;
    initModelData(model, fresh, freshPrint, angles, settingsFileReader(ui.profiles, {ui.messageBoxes, mainWindow}));
    EXPECT_EQ(fresh.NANG, 37);
    EXPECT_EQ(fresh.NCHECK, 20);
    EXPECT_EQ(freshPrint.printScaleX, 1.0f);
    EXPECT_EQ(freshPrint.printOffsetXText, "0");
    EXPECT_EQ(angles.angleStep, 5.0f);
}

}  // namespace
}  // namespace lumora::testing
