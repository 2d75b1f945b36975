// lumora-batch end to end: each model's defaults give the report file and the messages of the
// same run in the main window from a fresh start; values its dialog refuses give the dialog's
// message and status 2 with nothing computed; Ctrl+C stops a long run through the stop path.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>

#include "batch_process.h"
#include "input/messages.h"
#include "platform/scripted/temporary_folder.h"
#include "window_run.h"

namespace lumora::batch::test {
namespace {

namespace fs = std::filesystem;

TEST(BatchDefaults, EveryModelWritesTheWindowsReportAndMessages)
{
    for (const ModelCase& model : everyModel) {
        SCOPED_TRACE(model.name);
        const WindowRun window = windowRun(model);
        ASSERT_FALSE(window.report.empty());
        const Finished batch = runBatchProgram({model.name});
        EXPECT_EQ(batch.out, window.report);
        EXPECT_EQ(batch.err, window.boxes);
        // The power law's defaults end without convergence.
        const bool warned = window.boxes.find("CONVERGENCE NOT ACHIEVED") != std::string::npos;
        EXPECT_EQ(batch.status, warned ? 3 : 0);
    }
}

std::string shownAs(const Message& message) { return std::string(message.caption) + ": " + std::string(message.text); }

// The refusal of a text that is no number, as the dialog builds it.
std::string unreadable(std::string_view typed, std::string_view field, bool wholeNumber,
                       ReadFault fault = ReadFault::notANumber)
{
    return std::string(messages::unreadableNumber.caption) + ": " + unreadableText(typed, field, wholeNumber, fault);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct Refusal {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;  // the first line of standard error
};

TEST(BatchRefusals, TheDialogsMessageAndStatusTwoWithNothingComputed)
{
    namespace m = messages;
    const Refusal refusals[] = {
        {"letters", {"size", "--set", "x=abc"}, unreadable("abc", fieldName::sizeParameter, false)},
        {"decimal comma", {"radius", "--set", "k=0,01"}, unreadable("0,01", fieldName::imagIndex, false)},
        {"NHALV not whole", {"fog", "--set", "nhalv=5.5"}, unreadable("5.5", fieldName::nhalv, true)},
        {"NANG letters", {"size", "--angles", "many"}, unreadable("many", fieldName::nang, true)},
        {"out of range", {"size", "--set", "x=400.01"}, shownAs(m::sizeParameter)},
        {"negative k", {"radius", "--set", "k=-0.001"}, shownAs(m::imagIndex)},
        {"SIGMA 1", {"log-normal", "--set", "sigma=1"}, shownAs(m::sigmaIsOne)},
        {"GAMMA 0", {"gamma", "--set", "gamma=0"}, shownAs(m::gammaIsZero)},
        {"R-MIN > R-MAX", {"power-law", "--set", "rmin=2", "--set", "rmax=1"}, shownAs(m::rMaxBelowRMin)},
        {"NHALV 0", {"fog", "--set", "nhalv=0"}, shownAs(m::nhalv)},
        {"too many angles", {"size", "--angles", "182"}, shownAs(m::nangTooLarge)},
        {"negative NCHECK", {"size", "--ncheck", "-1"}, shownAs(m::ncheckNegative)},
    };
    const platform::scripted::TemporaryFolder work;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        std::vector<std::string> arguments = refusal.arguments;
        const fs::path output = work.path() / "never-written";
        arguments.insert(arguments.end(), {"-o", output.string()});
        const Finished batch = runBatchProgram(arguments);
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(firstLine(batch.err), firstLine(refusal.message)) << batch.err;
        EXPECT_EQ(batch.err.find("Cross sections"), std::string::npos) << "a run followed";
        EXPECT_TRUE(batch.out.empty());
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST(BatchRefusals, AWrongCommandLineSaysWhyWithStatusTwo)
{
    const std::vector<std::string> wrong[] = {{}, {"cloud"}, {"fog", "--set", "depth=1"}, {"fog", "--set", "nhalv"},
                                              {"fog", "--format", "xml"}, {"fog", "--angles"}, {"fog", "--verbose"}};
    for (const auto& arguments : wrong) {
        const Finished batch = runBatchProgram(arguments);
        EXPECT_EQ(batch.status, 2) << batch.err;
        EXPECT_NE(batch.err.find("lumora-batch"), std::string::npos) << batch.err;
        EXPECT_TRUE(batch.out.empty());
    }
}

TEST(BatchHelp, ListsEveryFieldWithTheDefaultItsDialogShows)
{
    const Finished fog = runBatchProgram({"fog", "--help"});
    EXPECT_EQ(fog.status, 0);
    EXPECT_NE(fog.out.find("  nhalv       default 5 "), std::string::npos) << fog.out;
    EXPECT_NE(fog.out.find("  lwc         default 0.15         unit g/m^3 "), std::string::npos) << fog.out;
    EXPECT_NE(fog.out.find("  k           default 3.35E-8 "), std::string::npos) << fog.out;
    // The rain model's dialog has no R-MIN, R-MAX or number density.
    const Finished rain = runBatchProgram({"rain", "--help"});
    EXPECT_NE(rain.out.find("  rainrate    default 2.5 "), std::string::npos) << rain.out;
    EXPECT_EQ(rain.out.find("rmin"), std::string::npos);
    const Finished usage = runBatchProgram({"--help"});
    EXPECT_EQ(usage.status, 0);
    EXPECT_NE(usage.out.find("double-exponential"), std::string::npos);
}

TEST(BatchSettings, ANamedSettingsFileGivesAnglesSliceAndCrossSections)
{
    const platform::scripted::TemporaryFolder work;
    const fs::path file = work.path() / "batch.ini";
    const std::string keys = "[lumora]\nxscale=1.0\nxoffset=0\nyscale=1.0\nyoffset=0\nnangval=19\nncheck=30\n";
    writeFileForTest(file, keys + "crosssections=1\n");
    const Finished batch = runBatchProgram({"radius-range", "--settings", file.string(), "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\"settings\": {\"angles\": 19, \"ncheck\": 30, \"crossSections\": true}"),
              std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("\"Cext\""), std::string::npos);
    // The command line overrides the file.
    const Finished overridden = runBatchProgram({"size", "--settings", file.string(), "--angles", "0"});
    EXPECT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_EQ(overridden.out.find("Angle"), std::string::npos);

    struct Bad {
        std::string content;
        std::string message;
    };
    const Bad bad[] = {
        {"[lumora]\nxscale=1.0\n", shownAs(messages::badSettingsFile)},
        {keys + "crosssections=yes\n", "lumora-batch: crosssections in " + file.string() + " is 0 or 1, not 'yes'"},
        {"[other]\n", "lumora-batch: " + file.string() + " holds no section \"lumora\" with the key \"xscale\""},
    };
    for (const Bad& b : bad) {
        writeFileForTest(file, b.content);
        const Finished refused = runBatchProgram({"size", "--settings", file.string()});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')), b.message);
        EXPECT_TRUE(refused.out.empty());
    }
    const fs::path none = work.path() / "none.ini";
    const Finished missing = runBatchProgram({"size", "--settings", none.string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "lumora-batch: there is no settings file " + none.string() + "\n");
}

// Waits until the process has written `text` to standard error.
void waitFor(const fs::path& err, const std::string& text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (contentsOf(err).find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(BatchInterrupt, CtrlCDuringALongRunTakesTheStopPathAndExits130)
{
    // 262,145 radii at 181 angles take seconds; the tolerance is never met, so every level runs.
    const Finished batch = runBatchProgram(
        {"fog", "--set", "nhalv=18", "--set", "tolerance=1e-11", "--angles", "181"},
        [](pid_t pid, const fs::path& err) {
            waitFor(err, "VERY LONG RUN TIMES\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            kill(pid, SIGINT);
        });
    EXPECT_EQ(batch.status, 130) << batch.err;
    EXPECT_NE(batch.err.find("I N T E R R U P T!: Abort calculation loop?\n"), std::string::npos) << batch.err;
    EXPECT_EQ(batch.err.find("Cross sections"), std::string::npos) << "the run was not stopped";
    // A stopped distribution writes nothing to the report.
    EXPECT_TRUE(batch.out.empty());
}

}  // namespace
}  // namespace lumora::batch::test
