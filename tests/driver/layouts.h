#pragma once

// The report and view layouts, written out here from their definitions, for the run tests to
// compare against. Nothing here comes from the driver.

#include <cmath>
#include <cstdio>
#include <string>

#include "expected_text.h"
#include "reference.h"

namespace lumora::testing::layout {

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }
inline const std::string viewRowEnd("\r\n\0", 3);

// ---- Report file ----
inline const std::string separator = " =============================================================================";
inline const std::string sizeTitle = "  Mie Size   Q(ext)    Q(sca)    Q(abs)    Q(bak)     M         K             ";
inline const std::string sizeUnderline = " --------- --------- --------- --------- ---------  --------  --------        ";
inline const std::string radiusTitle = "   Radius    Q(ext)    Q(sca)    Q(abs)    Q(bak)   Lamda     M        K      ";
inline const std::string radiusTitleC = "   Radius    C(ext)    C(sca)    C(abs)    C(bak)   Lamda     M        K      ";
inline const std::string radiusUnderline = " --------- --------- --------- --------- ---------  ----- --------- --------- ";
inline const std::string angleTitle1 = "  Angle Intensity Intensity  Phase                                          ";
inline const std::string angleTitle2 = "  (deg)    I1         I2    Function                                        ";
inline const std::string angleUnderline = "  ----- --------- --------- --------                                        ";
inline const std::string distributionTitle = "  Waveln.     Cext      Csca      Cabs      Cbak       M         K  ";
inline const std::string dashes71 = " --------- --------- --------- --------- --------- --------- ----------";

// ---- View ----
inline const std::string viewBlank = blanks(78) + "\r\n";
inline const std::string viewSizeTitle = "  Mie Size    Qext      Qsca      Qabs      Qbak       M         K                 ";
inline const std::string viewSizeUnderline = " --------- --------- --------- --------- ---------  --------  --------        ";
inline const std::string viewRadiusTitle = "  Radius      Qext      Qsca      Qabs      Qbak       M         K       Wavln     ";
inline const std::string viewRadiusTitleC = "  Radius      Cext      Csca      Cabs      Cbak       M         K       Wavln     ";
inline const std::string viewRadiusUnderline = " --------- --------- --------- --------- --------- --------- --------- ---------";
inline const std::string viewEnd = " " + std::string(81, '=') + std::string(1, '\0');

// An angle as fixed 7:2; the test grids hold whole and half degrees, which print exactly.
inline std::string angle(double degrees)
{
    char text[16];
    std::snprintf(text, sizeof text, "%7.2f", degrees);
    return text;
}

// Tolerances of single-precision results against the exact references: efficiencies and cross
// sections to 2e-5 of themselves, absorption also to 4e-6 of the extinction (it is their
// difference), intensities to 2e-5 of themselves and 1e-5 of the largest of their series.
struct Results {
    long double qext, qsca, qabs, qbak;
};
inline ExpectedLine& results(ExpectedLine& line, const Results& q)
{
    const auto tol = [](long double v) { return static_cast<double>(2e-5L * std::fabs(v)); };
    return line.value(static_cast<double>(q.qext), tol(q.qext))
        .value(static_cast<double>(q.qsca), tol(q.qsca))
        .value(static_cast<double>(q.qabs), tol(q.qabs) + static_cast<double>(4e-6L * q.qext))
        .value(static_cast<double>(q.qbak), tol(q.qbak));
}

// The angular table of the report: blanks(78), its heading and one row per angle.
inline void angularTable(ExpectedLines& lines, const Reals& degrees, const Reals& i1, const Reals& i2, const Reals& pfn)
{
    lines.insert(lines.end(), {blanks(78), angleTitle1, angleTitle2, angleUnderline});
    const double top1 = static_cast<double>(largest(i1)), top2 = static_cast<double>(largest(i2)),
                 topP = static_cast<double>(largest(pfn));
    for (std::size_t j = 0; j < degrees.size(); ++j) {
        ExpectedLine line(angle(static_cast<double>(degrees[j])));
        const auto tol = [](long double v, double top) { return static_cast<double>(2e-5L * std::fabs(v)) + 1e-5 * top; };
        line.value(static_cast<double>(i1[j]), tol(i1[j], top1))
            .value(static_cast<double>(i2[j]), tol(i2[j], top2))
            .value(static_cast<double>(pfn[j]), tol(pfn[j], topP));
        lines.push_back(line);
    }
}

}  // namespace lumora::testing::layout
