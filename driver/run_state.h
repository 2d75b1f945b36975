#pragma once

#include <cstdint>

namespace lumora {

// The flags the run driver shares with the main window and the graphs.
struct RunFlags {
    bool runInProgress = false;    // a calculation loop is running; Exit and STOP ask before stopping it
    bool stopRequested = false;    // the loop stops at its next test
    bool sizeGraphReady = false;   // the size results hold a series that can be drawn
    bool phaseGraphReady = false;  // the angular arrays hold results
    bool graphOpen = false;        // a graph window is open
};

// The counters that order the report and the view; Reset and New set them to 0.
struct RunCounters {
    std::int16_t lastLineNo = 0;         // number of the last view line added
    std::int16_t lineCount = 0;          // view lines added since the last Reset
    std::int16_t linesSinceHeading = 0;  // view rows since the column heading was last repeated
    std::int16_t runCount = 0;           // raised at the start and at the end of every run
};

}  // namespace lumora
