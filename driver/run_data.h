#pragma once

// The computation side of the program-wide state: the flags shared with the main window and the
// graphs, the counters that order the view lines, the efficiencies kept for the size graph and the
// working values of the last run. One RunData lives in the program's state object and is passed by
// reference; every value starts as the program starts (line numbers from 0, graph flags false,
// sizeCount 10, blank result texts, no run in progress).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// Who sets and clears each flag:
struct RunFlags {
    bool runInProgress = false;    // set when a calculation starts, cleared when it ends, by STOP and
                                   // by declining the option conflict; STOP and Exit ask first while set
    bool stopRequested = false;    // set by STOP and Exit when the user confirms (askToAbortRun);
                                   // cleared by the run's stop path
    bool sizeGraphReady = false;   // sizeResults holds a drawable series: set by range runs of more
                                   // than one size, cleared when a run starts and by Reset
    bool phaseGraphReady = false;  // the angular arrays hold results: set after a Mie computation
                                   // with angles and after every distribution run; cleared when a
                                   // run starts and by Reset
};

// The counters that number and place the view lines. Reset and New zero all four. The view
// keeps every line of a session, so its line numbers count in 32 bits.
struct RunCounters {
    std::int16_t runCount = 0;           // raised when a run starts and again when it completes
    std::int16_t linesSinceHeading = 0;  // rows since the view's column heading; 0 at every run start
    int lastLineNo = 0;                  // line number of the last view line; continues across runs
    int lineCount = 0;                   // view lines added since the last Reset
};

// Extinction, scattering, absorption and backscatter, in the order of the report's columns: the
// efficiencies QEXT, QSCA, QABS, QBAK of a Mie computation, or cross sections (a radius with the
// cross-section option: C = pi r^2 Q; a distribution run: per unit volume).
struct ScatteringResults {
    float ext = 0.0f;
    float sca = 0.0f;
    float abs = 0.0f;
    float bak = 0.0f;
};

inline constexpr int maxSizes = 101;

// One size of a range run: the size parameter X (range of size parameters) or the radius R
// (radii), then extinction, scattering, absorption and backscatter as efficiencies, or as cross
// sections when the cross-section option was applied.
struct SizeResultRow {
    float size = 0.0f;
    float ext = 0.0f;
    float sca = 0.0f;
    float abs = 0.0f;
    float bak = 0.0f;
};

// The efficiencies of the last range run, for the size graph. Rows are 1-based; rows beyond the
// last run's count keep older values, and the table is never cleared.
struct SizeResults {
    std::array<SizeResultRow, maxSizes + 1> rows{};  // rows[1..101]; rows[0] unused
    std::int16_t sizeCount = 10;                     // the number of sizes the last range run set out to compute
    std::int16_t storedRows = 0;                     // how many rows (1..storedRows) the last range run filled: what
                                                     // the size graph draws, whatever a dialog changes afterwards
};

// The working values of the last run, read by the graphs' labels and by the report.
struct RunValues {
    float X = 0.0f;                   // size parameter of the last single-size computation
    float R = 0.0f;                   // radius of the last computation over radii
    float wavelength = 0.0f;          // lambda, field 6 of the model row
    float M = 0.0f;                   // real part of the refractive index, field 7
    float K = 0.0f;                   // imaginary part, field 8
    ScatteringResults results;        // of the last computation: efficiencies, or cross sections (radii
                                      // with the cross-section option, distributions)
    std::int16_t IERR = 0;            // status of the last Mie computation (scatcal/miegxf.h)
    std::int64_t radiiUsed = 0;       // radii of the last distribution run
    bool convergenceReached = false;  // whether that integration met its tolerance

    // The texts of fields 6, 7 and 8 of the model row as the last run found them (graph labels).
    std::string wavelengthField = "            ";
    std::string mField = "            ";
    std::string kField = "            ";
    // Their report forms, prepared when a run starts.
    std::string wavelengthText = "          ";  // valueText10 of lambda
    std::string wavelengthFixed = "       ";    // lambda as fixed 7:2
    std::string mText = "          ";           // valueText10 of M
    std::string kText = "          ";           // valueText10 of K
};

// One row of the last run's table of sizes: the size parameter X (one size or a range), the
// radius R (radii) or the wavelength (a size distribution), then its four results as the report
// shows them, the refractive index and the Mie routine's status (for a distribution, the code
// its warning named, or 0).
struct SizeTableRow {
    float size = 0.0f;
    ScatteringResults results;
    float M = 0.0f;
    float K = 0.0f;
    std::int16_t IERR = 0;
};

// One angle of one size of the last run: sizeIndex is the 1-based row of the table of sizes.
struct AngleTableRow {
    int sizeIndex = 0;
    float angle = 0.0f;  // degrees
    float I1 = 0.0f;
    float I2 = 0.0f;
    float PFN = 0.0f;
};

// The numbers of the last run at full precision, for export: emptied when a run starts, one row
// added per size as the report gets it, so a stopped run keeps the rows it reported.
struct RunTables {
    int modelRow = 0;                // the table row of the model computed
    bool crossSections = false;      // radii reported as cross sections
    bool convergenceReached = true;  // false after a distribution that did not converge
    std::vector<SizeTableRow> sizes;
    std::vector<AngleTableRow> angles;
};

struct RunData {
    RunFlags flags;
    RunCounters counters;
    SizeResults sizeResults;
    RunValues values;
    RunTables tables;
};

}  // namespace lumora
