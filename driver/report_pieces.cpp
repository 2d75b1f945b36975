#include "driver/report_pieces.h"

#include "driver/report_lines.h"
#include "model/number_text.h"

namespace lumora {
namespace {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The view's data rows end with the three characters the view does not draw.
const std::string rowEnd("\r\n\0", 3);

const std::string sizeTitle = "  Mie Size   Q(ext)    Q(sca)    Q(abs)    Q(bak)     M         K";
const std::string sizeUnderline = " --------- --------- --------- --------- ---------  --------  --------";
const std::string distributionTitle = "  Waveln.     Cext      Csca      Cabs      Cbak       M         K";
const std::string distributionDashes = " --------- --------- --------- --------- --------- --------- ----------";

std::string results(const ScatteringResults& q) {
    return valueText10(q.ext) + valueText10(q.sca) + valueText10(q.abs) + valueText10(q.bak);
}

std::string text(const ParamTable& table, int row, int field) { return table.paramText(row, field); }

// The model's own parameter lines, from the texts of fields 9 to 11 (and 5 for the fog model).
std::vector<std::string> parameterLines(const ParamTable& table, int row) {
    const auto modifiedGammaLine = [&] {
        return "Rc  = " + text(table, row, field::rc) + ",  ALPHA = " + text(table, row, field::alpha) +
               ", GAMMA = " + text(table, row, field::gamma) + ".   ";
    };
    switch (row) {
        case rows::logNormal:
        case rows::hybrid:
            return {"RBAR  = " + text(table, row, field::rBar) + ",    SIGMA = " + text(table, row, field::sigma) +
                    ".   "};
        case rows::doubleExponential:
            return {"Q  = " + text(table, row, field::q) + ",   A = " + text(table, row, field::a) +
                    ",   B = " + text(table, row, field::b) + ".   "};
        case rows::powerLaw: return {"Exponent  = " + text(table, row, field::exponent) + ".   "};
        case rows::modifiedGamma: return {modifiedGammaLine()};
        case rows::modifiedGammaFog:
            return {modifiedGammaLine(),
                    "Liquid Water Content = " + text(table, row, field::numberDensity) + " g/cubic meter.  "};
        case rows::marshallPalmer: return {"Rainrate = " + text(table, row, field::rainRate) + " mm/hr.   "};
        default: return {};
    }
}

}  // namespace

std::string countText6(std::int64_t count) {
    if (count <= 999999) return integerText(count, 6);
    int exponent = 0;  // 10^exponent <= count
    for (std::int64_t rest = count; rest >= 10; rest /= 10) ++exponent;
    for (;;) {
        const int decimals = exponent < 10 ? 2 : 1;
        std::int64_t scale = 1;
        for (int i = 0; i < exponent - decimals; ++i) scale *= 10;
        std::int64_t mantissa = count / scale;
        const std::int64_t dropped = count % scale;
        if (dropped >= scale - dropped) ++mantissa;  // half up
        // A carry past the first digit (9.995E9 is 10.00E9) takes the next exponent.
        if (mantissa >= (decimals == 2 ? 1000 : 100)) {
            ++exponent;
            continue;
        }
        const std::string digits = integerText(mantissa, 0);
        return digits.substr(0, 1) + "." + digits.substr(1) + "E" + integerText(exponent, 0);
    }
}

void prepareRunTexts(RunValues& values) {
    values.wavelengthText = valueText10(values.wavelength);
    values.wavelengthFixed = fixedText(values.wavelength, 7, 2);
    values.mText = valueText10(values.M);
    values.kText = valueText10(values.K);
}

std::string runSeparator() { return " " + std::string(77, '='); }

std::vector<std::string> singleSizeHeading() { return {sizeTitle + blanks(13), sizeUnderline + blanks(8)}; }

std::vector<std::string> rangeHeading() {
    std::vector<std::string> lines{blanks(78)};
    for (auto& line : singleSizeHeading()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> radiusHeading(bool crossSections) {
    const std::string title = crossSections
                                  ? "   Radius    C(ext)    C(sca)    C(abs)    C(bak)   Lamda     M        K"
                                  : "   Radius    Q(ext)    Q(sca)    Q(abs)    Q(bak)   Lamda     M        K";
    return {blanks(78), title + blanks(6),
            " --------- --------- --------- --------- ---------  ----- --------- ---------" + blanks(1)};
}

std::string sizeParameterRow(float X, const ScatteringResults& q, const RunValues& values) {
    return valueText10(X) + results(q) + values.mText + values.kText + blanks(8);
}

std::string radiusRow(float R, const ScatteringResults& q, const RunValues& values) {
    return valueText10(R) + results(q) + values.wavelengthFixed + values.mText + values.kText + blanks(1);
}

std::vector<std::string> angularTableHeading() {
    return {blanks(78), "  Angle Intensity Intensity  Phase" + blanks(42),
            "  (deg)    I1         I2    Function" + blanks(40), "  ----- --------- --------- --------" + blanks(40)};
}

std::string angularRow(float thetaDegrees, float I1, float I2, float PFN) {
    return fixedText(thetaDegrees, 7, 2) + valueText10(I1) + valueText10(I2) + valueText10(PFN);
}

std::vector<std::string> distributionHeading() { return {distributionTitle + blanks(2), distributionDashes}; }

std::string distributionRow(const ScatteringResults& q, const RunValues& values) {
    return values.wavelengthText + results(q) + values.mText + values.kText + blanks(1);
}

DistributionHeader distributionHeader(const DistributionHeaderInput& in) {
    const ParamTable& table = in.table;
    const int row = in.modelRow;
    const bool fog = row == rows::modifiedGammaFog;
    const bool logNormalBody = row == rows::logNormal || row == rows::hybrid;

    std::vector<std::string> common;
    common.push_back("RMIN  = " + text(table, row, field::rMin) + ",    RMAX  = " + text(table, row, field::rMax) +
                     ".   ");
    common.push_back("DELTA = " + text(table, row, field::delta) + ",    NHALV = " + text(table, row, field::nhalv) +
                     ".   ");
    common.push_back("Particle Number Density = " +
                     (fog ? valueText10(in.numberFactor) : text(table, row, field::numberDensity)) + " per cc.   ");
    common.push_back("Number of radii used was " + countText6(in.radiiUsed) + ".     ");
    const std::vector<std::string> parameters = parameterLines(table, row);

    DistributionHeader header;
    if (in.afterFirstRun) header.fileLines.push_back("   \f");
    header.fileLines.push_back(std::string(in.modelName));
    header.fileLines.push_back("");
    header.viewLines.push_back((std::string(in.modelName) + ": " + blanks(69)).substr(0, reportLineLength));
    for (const auto& line : common) {
        header.fileLines.push_back(line);
        header.viewLines.push_back(line);
    }
    for (const auto& line : parameters) {
        if (!logNormalBody) header.fileLines.push_back(line);
        header.viewLines.push_back(line);
    }
    for (auto* lines : {&header.fileLines, &header.viewLines}) {
        if (!in.convergenceReached) lines->push_back("Specified convergence level was not achieved.   ");
        lines->push_back(distributionDashes);
    }
    return header;
}

std::string viewBlankLine() { return blanks(78) + "\r\n"; }

std::vector<std::string> viewHeadingLines(ModelKind kind, bool crossSections, std::int16_t runCount) {
    std::vector<std::string> lines;
    if (runCount != 1 && kind != ModelKind::sizeDistribution) lines.push_back(viewBlankLine());
    switch (kind) {
        case ModelKind::oneSizeParameter:
        case ModelKind::sizeParameterRange:
            lines.push_back("  Mie Size    Qext      Qsca      Qabs      Qbak       M         K" + blanks(17));
            lines.push_back(sizeUnderline + blanks(8));
            break;
        case ModelKind::radii:
            lines.push_back(
                crossSections
                    ? "  Radius      Cext      Csca      Cabs      Cbak       M         K       Wavln" + blanks(5)
                    : "  Radius      Qext      Qsca      Qabs      Qbak       M         K       Wavln" + blanks(5));
            lines.push_back(" --------- --------- --------- --------- --------- --------- --------- ---------");
            break;
        case ModelKind::sizeDistribution:
            lines.push_back(distributionTitle + blanks(2));
            lines.push_back(distributionDashes);
            break;
        default: break;
    }
    for (auto& line : lines) line.resize(std::min(line.size(), reportLineLength));
    return lines;
}

std::string viewSizeParameterRow(float X, const ScatteringResults& q, const RunValues& values) {
    return valueText10(X) + results(q) + values.mText + values.kText + rowEnd;
}

std::string viewRadiusRow(float R, const ScatteringResults& q, const RunValues& values) {
    return valueText10(R) + results(q) + values.mText + values.kText + values.wavelengthText + rowEnd;
}

std::string viewDistributionRow(const ScatteringResults& q, const RunValues& values) {
    return values.wavelengthText + results(q) + values.mText + values.kText + rowEnd;
}

std::string viewEndSeparator() { return " " + std::string(81, '=') + std::string(1, '\0'); }

}  // namespace lumora
