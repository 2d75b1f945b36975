// The progress line of lumora-batch on a terminal.

#include <gtest/gtest.h>

#include <cstdio>

#include "batch/terminal_progress.h"

namespace lumora::batch::test {
namespace {

using namespace std::chrono_literals;

std::string written(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(BatchProgress, CountsLevelsAndRadiiOrSizes)
{
    RunProgress distribution{.distribution = true, .level = 7, .levels = 12, .radiiDone = 129, .elapsed = 1260ms};
    EXPECT_EQ(progressText("fog", distribution), "fog: level 7 of 12, 129 radii done, 1.3 s");
    RunProgress range{.sizesDone = 3, .sizeCount = 101, .elapsed = 750ms};
    EXPECT_EQ(progressText("size-range", range), "size-range: 3 of 101 sizes done, 0.8 s");
}

TEST(BatchProgress, TheLineIsRewrittenInPlaceAndWipedBeforeAMessage)
{
    std::FILE* terminal = std::tmpfile();
    TerminalProgress progress(terminal, "rain");
    progress.wipe();
    EXPECT_EQ(written(terminal), "") << "nothing to wipe before the first report";
    std::fseek(terminal, 0, SEEK_END);
    progress.runProgress({.distribution = true, .level = 1, .levels = 5, .radiiDone = 3, .elapsed = 500ms});
    progress.runProgress({.distribution = true, .level = 2, .levels = 5, .radiiDone = 5, .elapsed = 600ms});
    progress.wipe();
    progress.wipe();
    EXPECT_EQ(written(terminal), "\rrain: level 1 of 5, 3 radii done, 0.5 s\x1b[K"
                                 "\rrain: level 2 of 5, 5 radii done, 0.6 s\x1b[K"
                                 "\r\x1b[K");
    std::fclose(terminal);
}

}  // namespace
}  // namespace lumora::batch::test
