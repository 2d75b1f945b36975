#pragma once

// Every text a run writes: the pieces of the report file (each line without its CR LF, which the
// writer adds) and the lines of the results view (each with its own ending). Numbers are printed
// by the number texts of model/number_text.h: valueText10 for every column, fixed 7:2 for angles
// and the file's wavelength column, right-aligned integers for counts. blanks(n) below stands for
// n spaces.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_data.h"
#include "model/model_data.h"

namespace lumora {

// The texts of the values that stay the same through a run, prepared when it starts: lambda as
// valueText10 and as fixed 7:2, M and K as valueText10.
void prepareRunTexts(RunValues& values);

// A count in the report's 6 characters: right-aligned decimal digits up to 999999; a larger
// count, rounded half up, as d.ddEn up to 9.99E9 and as d.dEnn beyond ("1.05E6" for 1048577),
// so that the report's layout holds whatever the count.
std::string countText6(std::int64_t count);

// ---- Report file ----

// " " and 77 "=": precedes every run but the first; follows each size's angular table.
std::string runSeparator();

// Kind 1: the title with Q(ext)...K and blanks(13), then its underline with blanks(8).
std::vector<std::string> singleSizeHeading();
// Kind 3: blanks(78), then the two lines of the single-size heading.
std::vector<std::string> rangeHeading();
// Kind 4: blanks(78), the title (Q(ext)... or, with cross sections, C(ext)...) with blanks(6), and
// its underline with blanks(1).
std::vector<std::string> radiusHeading(bool crossSections);

// Kinds 1 and 3: X, QEXT, QSCA, QABS, QBAK, M, K, then blanks(8): 78 characters.
std::string sizeParameterRow(float X, const ScatteringResults& q, const RunValues& values);
// Kind 4: R, QEXT, QSCA, QABS, QBAK, lambda as fixed 7:2, M, K, then blanks(1): 78 characters.
std::string radiusRow(float R, const ScatteringResults& q, const RunValues& values);

// blanks(78), then the three heading lines of the angular table.
std::vector<std::string> angularTableHeading();
// theta as fixed 7:2, then I1, I2, PFN: 37 characters.
std::string angularRow(float thetaDegrees, float I1, float I2, float PFN);

// Kind 10: the title Waveln. Cext...K with blanks(2), then the 71-character dash line.
std::vector<std::string> distributionHeading();
// Kind 10: lambda, QEXT, QSCA, QABS, QBAK, M, K, then blanks(1): 71 characters.
std::string distributionRow(const ScatteringResults& q, const RunValues& values);

// What the header block of a distribution run shows.
struct DistributionHeaderInput {
    int modelRow = 0;
    std::string_view modelName;
    const ParamTable& table;  // the row's texts: fields 1 to 5 and the model's own 9 to 11
    std::int64_t radiiUsed = 0;
    bool convergenceReached = true;
    float numberFactor = 0.0f;   // the fog model's number density derived from its water content
    bool afterFirstRun = false;  // runCount > 1: the block starts with the form-feed line
};

struct DistributionHeader {
    std::vector<std::string> fileLines;  // without line ends
    std::vector<std::string> viewLines;  // as the view receives them
};

// The file block: ["   \f" after the first run], the model name, an empty line, the RMIN/RMAX,
// DELTA/NHALV, number density and radii lines, the model's parameter line (none for the
// log-normal and hybrid models; two lines for the fog model), ["Specified convergence level was
// not achieved.   "] and the 71-character dash line. The view gets the model name + ": " +
// blanks(69) cut to 83 characters instead of the first lines, then the same lines, the log-normal
// and hybrid parameter line included.
DistributionHeader distributionHeader(const DistributionHeaderInput& input);

// ---- Results view ----

// blanks(78), CR, LF: the blank line of the view.
std::string viewBlankLine();
// The view's column heading for a model kind: [the blank line, except in the first run and for
// distributions], the title and its underline, as the view receives them (cut to 83 characters).
std::vector<std::string> viewHeadingLines(ModelKind kind, bool crossSections, std::int16_t runCount);
// Kinds 1 and 3: X, QEXT, QSCA, QABS, QBAK, M, K, then CR, LF, NUL.
std::string viewSizeParameterRow(float X, const ScatteringResults& q, const RunValues& values);
// Kind 4: R, QEXT, QSCA, QABS, QBAK, M, K, lambda, then CR, LF, NUL: 83 characters.
std::string viewRadiusRow(float R, const ScatteringResults& q, const RunValues& values);
// Kind 10: lambda, QEXT, QSCA, QABS, QBAK, M, K, then CR, LF, NUL.
std::string viewDistributionRow(const ScatteringResults& q, const RunValues& values);
// " ", 81 "=" and NUL (83 characters): follows every completed run.
std::string viewEndSeparator();

}  // namespace lumora
