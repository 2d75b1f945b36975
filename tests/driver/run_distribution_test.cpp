// The Run command for the seven size distributions: the header block, heading and row of the
// report file and the view byte for byte, the cross-section box, the convergence and status
// warnings, STOP during the integration and a lower limit of 0.
//
// Expected layouts are written out here and in layouts.h. Expected numbers come from
// integrateDistribution (reference.h): a plain trapezoid in long double over n(r) written out
// below from each model's definition (without the driver's constants), with the exact Mie theory
// at every radius.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "driver/run_command.h"
#include "layouts.h"
#include "reference.h"
#include "resources/ids.h"
#include "run_harness.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
using layout::blanks;
using platform::Answer;

constexpr double pi = std::numbers::pi;

// What a model's report shows besides the numbers, written out from its default texts as the
// dialogs store them, and its n(r).
struct Model {
    int row;
    std::string name;
    std::string rMin, rMax, delta, nhalv;
    std::string density;                  // empty: a number the test computes (fog, rain)
    std::vector<std::string> parameters;  // the parameter lines
    bool parametersInFile = true;         // the log-normal and hybrid lines go to the view only
    std::string wavelength, m, k;
};

long double logNormalShape(long double r, long double rBar, long double sigma)
{
    const long double spread = std::log(sigma);
    const long double d = std::log(r / rBar) / spread;
    return std::exp(-d * d / 2) / r;
}

// n(r) from the model's parameters in the table, in any scale.
std::function<long double(long double)> density(const RunHarness& h, int row)
{
    const auto p = [&](int field) -> long double { return h.model.paramTable.paramValue(row, field); };
    switch (row) {
    case rows::logNormal:
        return [rBar = p(field::rBar), sigma = p(field::sigma)](long double r) { return logNormalShape(r, rBar, sigma); };
    case rows::doubleExponential:
        return [a = p(field::a), b = p(field::b), q = p(field::q)](long double r) {
            return (1 - q) * b * std::exp(-b * r) + q * a * std::exp(-a * r);
        };
    case rows::powerLaw:
        return [e = p(field::exponent), lo = p(field::rMin), hi = p(field::rMax)](long double r) { return r < lo || r > hi ? 0 : std::pow(r, -e); };
    case rows::modifiedGamma:
    case rows::modifiedGammaFog:
        return [rc = p(field::rc), alpha = p(field::alpha), gamma = p(field::gamma)](long double r) {
            const long double b = alpha / std::pow(rc, gamma);
            return std::pow(r, alpha) * std::exp(-b * std::pow(r, gamma));
        };
    case rows::marshallPalmer:
        return [rate = p(field::rainRate)](long double r) { return std::exp(-0.0082L * std::pow(rate, -0.21L) * r); };
    case rows::hybrid: {
        // The log-normal body up to the junction R0, the tail r^-PWR beyond, continuous at R0.
        const long double r0 = 1.0L, rMax = p(field::rMax), rBar = p(field::rBar), sigma = p(field::sigma), pwr = p(field::pwr);
        const long double body = std::pow(r0, -pwr) / logNormalShape(r0, rBar, sigma);
        return [=](long double r) {
            if (r > rMax) return 0.0L;
            return r > r0 ? std::pow(r, -pwr) : body * logNormalShape(r, rBar, sigma);
        };
    }
    default:
        return [](long double) { return 0.0L; };
    }
}

DistributionCase caseOf(const RunHarness& h, int row)
{
    const auto p = [&](int field) -> long double { return h.model.paramTable.paramValue(row, field); };
    DistributionCase c;
    c.n = density(h, row);
    c.rMin = p(field::rMin);
    c.rMax = p(field::rMax);
    c.delta = p(field::delta);
    c.NHALV = static_cast<int>(std::lround(static_cast<double>(p(field::nhalv))));
    c.N = p(field::numberDensity);
    c.wavelength = p(field::wavelength);
    c.M = p(field::m);
    c.K = p(field::k);
    c.fog = row == rows::modifiedGammaFog;
    return c;
}

const std::string modifiedGammaLine = "Rc  =  4.000E+00,  ALPHA =  6.000E+00, GAMMA =  1.000E+00.   ";
const std::string logNormalLine = "RBAR  =  3.700E-01,    SIGMA =  1.540E+00.   ";

Model defaultModel(int row)
{
    const std::string e3 = " 1.000E-03", one = " 1.000E+00", d = " 1.000E-02", five = " 5";
    switch (row) {
    case rows::logNormal:
        return {row, "Log-Normal Model", e3, one, d, five, " 1.250E+02", {logNormalLine}, false,
                " 1.060E+01", " 1.953E+00", " 4.680E-01"};
    case rows::doubleExponential:
        return {row, "Double Exponential Model", e3, one, d, five, " 1.000E+02",
                {"Q  =  2.500E-01,   A =  3.000E+00,   B =  5.000E+00.   "}, true,
                " 7.000E-01", " 1.330E+00", " 0.000E+00"};
    case rows::powerLaw:
        return {row, "Power Law Model", e3, one, d, five, " 1.000E+02", {"Exponent  =  5.000E+00.   "}, true,
                " 7.000E-01", " 1.330E+00", " 0.000E+00"};
    case rows::modifiedGamma:
        return {row, "Modified Gamma Distribution", " 2.785E-02", " 1.225E+01", d, five, " 1.000E+02",
                {modifiedGammaLine}, true, " 7.000E-01", " 1.330E+00", " 0.000E+00"};
    case rows::modifiedGammaFog:
        return {row, "Modified Gamma Fog Model", " 2.785E-02", " 1.225E+01", d, five, "",
                {modifiedGammaLine, "Liquid Water Content =  1.500E-01 g/cubic meter.  "}, true,
                " 7.000E-01", " 1.331E+00", " 3.350E-08"};
    case rows::marshallPalmer:
        return {row, "Marshall-Palmer Rain Model", " 1.000E-02", " 2.500E+03", d, five, "",
                {"Rainrate =  2.500E+00 mm/hr.   "}, true, " 5.120E+02", " 2.124E+00", " 4.996E-01"};
    case rows::hybrid:
        return {row, "Hybrid Log-Normal/Power Law Model", "0.0", " 5.000E+00", d, five, " 1.000E+02",
                {logNormalLine}, false, " 7.000E-01", " 1.330E+00", " 0.000E+00"};
    default:
        return {};
    }
}

ExpectedLine densityLine(const Model& model, long double computedDensity)
{
    ExpectedLine line("Particle Number Density = ");
    if (model.density.empty())
        line.value(static_cast<double>(computedDensity), 2e-5 * static_cast<double>(computedDensity));
    else
        line.text(model.density);
    return line.text(" per cc.   ");
}

std::string radiiLine(int radii)
{
    char text[64];
    std::snprintf(text, sizeof text, "Number of radii used was %6d.     ", radii);
    return text;
}

// The header block: for the file (with its first lines) or for the view.
ExpectedLines headerBlock(const Model& model, const DistributionReference& ref, long double computedDensity,
                          bool forView, bool afterFirstRun)
{
    ExpectedLines lines;
    if (forView) {
        lines.push_back((model.name + ": " + blanks(69)).substr(0, 83));
    } else {
        if (afterFirstRun) lines.push_back("   \f");
        lines.push_back(model.name);
        lines.push_back("");
    }
    lines.push_back("RMIN  = " + model.rMin + ",    RMAX  = " + model.rMax + ".   ");
    lines.push_back("DELTA = " + model.delta + ",    NHALV = " + model.nhalv + ".   ");
    lines.push_back(densityLine(model, computedDensity));
    lines.push_back(radiiLine(ref.radii));
    if (forView || model.parametersInFile)
        for (const auto& line : model.parameters) lines.push_back(line);
    if (!ref.converged) lines.push_back("Specified convergence level was not achieved.   ");
    lines.push_back(layout::dashes71);
    return lines;
}

ExpectedLine resultRow(const Model& model, const DistributionReference& ref, std::string_view end)
{
    ExpectedLine line(model.wavelength);
    return layout::results(line, {ref.qext, ref.qsca, ref.qabs, ref.qbak}).text(model.m + model.k).text(end);
}

ExpectedLine resultBox(const DistributionReference& ref)
{
    const auto tol = [](long double v) { return static_cast<double>(2e-5L * std::fabs(v)); };
    ExpectedLine box("Cross sections in square cm:\r\n\r\nC(ext) = ");
    box.value(static_cast<double>(ref.qext), tol(ref.qext)).text("\r\n C(sca) = ");
    box.value(static_cast<double>(ref.qsca), tol(ref.qsca)).text("\r\n C(abs) = ");
    box.value(static_cast<double>(ref.qabs), tol(ref.qabs) + static_cast<double>(4e-6L * ref.qext)).text("\r\n C(bak) = ");
    box.value(static_cast<double>(ref.qbak), tol(ref.qbak)).text("\r\n\r\n");
    char radii[32];
    std::snprintf(radii, sizeof radii, "%6d  radii were used.", ref.radii);
    return box.text(radii);
}

// The number density the rain dialog derives from the rain rate: 1.6E-5 / (0.0082 R^-0.21).
long double rainDensity(const RunHarness& h)
{
    return 1.6e-5L / (0.0082L * std::pow(static_cast<long double>(h.model.paramTable.paramValue(rows::marshallPalmer, field::rainRate)), -0.21L));
}

// Scripts the boxes a run must show: the convergence warning when the reference did not
// converge, then the cross sections (checked afterwards by checkResultBox). Any other box fails.
void scriptBoxes(RunHarness& h, const DistributionReference& ref)
{
    if (!ref.converged) h.ui.messageBoxes.expect("CONVERGENCE NOT ACHIEVED", Answer::Ok);
    h.ui.messageBoxes.answer(Answer::Ok);
}

void checkResultBox(const RunHarness& h, const DistributionReference& ref, const std::string& caption)
{
    const auto& shown = h.ui.messageBoxes.shown();
    ASSERT_FALSE(shown.empty());
    if (!ref.converged) {
        EXPECT_EQ(shown.front().caption, "W A R N I N G");
    }
    EXPECT_EQ(shown.back().caption, caption);
    EXPECT_EQ(shown.back().buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(shown.back().owner, h.window->handle());
    const std::string problem = resultBox(ref).mismatch(shown.back().text);
    EXPECT_TRUE(problem.empty()) << problem << "\n" << visible(shown.back().text);
}

// Runs the current model of `h` once more and checks its boxes, its part of the report file and
// of the view against the reference; `model` holds the texts the report must show.
void checkRun(RunHarness& h, const Model& model)
{
    const int row = model.row;
    const DistributionReference ref = integrateDistribution(caseOf(h, row), h.cosines());
    const long double computedDensity = row == rows::marshallPalmer ? rainDensity(h) : ref.numberFactor;
    const std::size_t fileBefore = h.reportLines().size();
    const std::size_t viewBefore = h.lines.size();
    const bool afterFirstRun = h.data.counters.runCount > 0;
    scriptBoxes(h, ref);

    ASSERT_EQ(h.run(), RunOutcome::completed);
    checkResultBox(h, ref, model.name);

    ExpectedLines file;
    if (afterFirstRun) file.push_back(layout::separator);
    for (auto& line : headerBlock(model, ref, computedDensity, false, afterFirstRun)) file.push_back(line);
    file.insert(file.end(), {layout::distributionTitle, layout::dashes71, resultRow(model, ref, blanks(1))});
    if (h.settings.NANG > 0) {
        layout::angularTable(file, h.degrees(), ref.i1, ref.i2, ref.pfn);
        file.push_back(layout::separator);
    }
    const std::vector<std::string> report = h.reportLines();
    expectLines({report.begin() + static_cast<std::ptrdiff_t>(fileBefore), report.end()}, file, "report file");

    ExpectedLines view = headerBlock(model, ref, computedDensity, true, false);
    view.insert(view.end(), {layout::distributionTitle, layout::dashes71, resultRow(model, ref, layout::viewRowEnd),
                             layout::viewEnd});
    const std::vector<std::string> texts = h.viewTexts();
    expectLines({texts.begin() + static_cast<std::ptrdiff_t>(viewBefore), texts.end()}, view, "view");

    EXPECT_EQ(h.data.values.radiiUsed, ref.radii);
    EXPECT_EQ(h.data.values.convergenceReached, ref.converged);
    EXPECT_TRUE(h.data.flags.phaseGraphReady);
    EXPECT_FALSE(h.data.flags.sizeGraphReady);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_TRUE(h.dataChanged);
    for (auto id : {command::graphExtinction, command::graphAllFour, command::graphPhaseFunction, command::fileSave})
        EXPECT_TRUE(h.menu().commandEnabled(id)) << id;
}

void checkDefaultRun(int row, std::int16_t NANG)
{
    SCOPED_TRACE("table row " + std::to_string(row) + ", NANG " + std::to_string(NANG));
    RunHarness h;
    h.setAngles(NANG);
    h.choose(row);
    checkRun(h, defaultModel(row));
}

class DefaultDistributionRun : public ::testing::TestWithParam<int> {};

TEST_P(DefaultDistributionRun, WithThirtySevenAngles) { checkDefaultRun(GetParam(), 37); }

INSTANTIATE_TEST_SUITE_P(EveryModel, DefaultDistributionRun,
                         ::testing::Values(rows::logNormal, rows::doubleExponential, rows::powerLaw,
                                           rows::modifiedGamma, rows::modifiedGammaFog, rows::marshallPalmer,
                                           rows::hybrid));

TEST(DistributionRun, WithoutAngles)
{
    checkDefaultRun(rows::modifiedGammaFog, 0);
    checkDefaultRun(rows::marshallPalmer, 0);
}

TEST(DistributionRun, SecondRunStartsWithSeparatorAndFormFeed)
{
    RunHarness h;
    h.setAngles(7);
    h.choose(rows::logNormal);
    checkRun(h, defaultModel(rows::logNormal));
    checkRun(h, defaultModel(rows::logNormal));
    const std::vector<std::string> report = h.reportLines();
    const auto second = std::find(report.begin(), report.end(), "   \f");
    ASSERT_NE(second, report.end());
    EXPECT_EQ(*(second - 1), layout::separator);
    EXPECT_EQ(*(second + 1), "Log-Normal Model");
}

// NHALV 1 and 2 end without convergence after 3 and 5 radii.
class FewHalvings : public ::testing::TestWithParam<int> {};

TEST_P(FewHalvings, EndWithoutConvergence)
{
    RunHarness h;
    h.setAngles(7);
    h.setField(rows::logNormal, field::nhalv, static_cast<float>(GetParam()));
    h.choose(rows::logNormal);
    Model model = defaultModel(rows::logNormal);
    model.nhalv = " " + std::to_string(GetParam());
    checkRun(h, model);
    EXPECT_EQ(h.data.values.radiiUsed, GetParam() == 1 ? 3 : 5);
    EXPECT_FALSE(h.data.values.convergenceReached);
    EXPECT_EQ(h.ui.messageBoxes.shown().front().text, "CONVERGENCE NOT ACHIEVED");
}

INSTANTIATE_TEST_SUITE_P(OneAndTwo, FewHalvings, ::testing::Values(1, 2));

TEST(DistributionRun, ATinyToleranceNeverConverges)
{
    RunHarness h;
    h.setAngles(7);
    h.setField(rows::modifiedGamma, field::delta, 1.0e-11f);
    h.choose(rows::modifiedGamma);
    Model model = defaultModel(rows::modifiedGamma);
    model.delta = " 1.000E-11";
    checkRun(h, model);
    EXPECT_EQ(h.data.values.radiiUsed, 33);
    EXPECT_FALSE(h.data.values.convergenceReached);
}

TEST(DistributionRun, LogNormalWithItsAutomaticRangeFromZero)
{
    // Equal limits: the dialog integrates from 0 to RBAR SIGMA^4, its texts stay as entered.
    RunHarness h;
    h.setAngles(7);
    h.setField(rows::logNormal, field::rMin, 1.0f);
    h.setField(rows::logNormal, field::rMax, 1.0f);
    h.choose(rows::logNormal);
    ASSERT_EQ(h.model.paramTable.paramValue(rows::logNormal, field::rMin), 0.0f);
    Model model = defaultModel(rows::logNormal);
    model.rMin = model.rMax = " 1.000E+00";
    checkRun(h, model);
    EXPECT_TRUE(std::isfinite(h.data.values.results.ext));
}

TEST(DistributionRun, StopDuringTheFourthLevelZeroesTheResults)
{
    // With NCHECK 32767 each Mie computation is one slice: the end points take one pump call
    // each, every interior radius two (its message check and its cycle), so levels 1 to 3 end
    // at call 2 + 2 (1 + 2 + 4) = 16 and call 19 is the check before level 4's second radius.
    RunHarness h;
    h.setAngles(37);
    h.settings.NCHECK = 32767;
    h.setField(rows::logNormal, field::delta, 1.0e-11f);
    h.choose(rows::logNormal);
    h.stopAtPumpCall(19);

    EXPECT_EQ(h.run(), RunOutcome::stopped);
    EXPECT_EQ(h.pumpCalls(), 19);
    EXPECT_EQ(h.ui.messageBoxes.shown().size(), 1u) << "only the question, no warning";
    const ScatteringResults& q = h.data.values.results;
    EXPECT_EQ(q.ext, 0.0f);
    EXPECT_EQ(q.sca, 0.0f);
    EXPECT_EQ(q.abs, 0.0f);
    EXPECT_EQ(q.bak, 0.0f);
    for (int j = 0; j < 37; ++j) EXPECT_EQ(h.angles.PFN[static_cast<std::size_t>(j)], 0.0f) << j;
    EXPECT_GT(h.angles.I1[0], 0.0f) << "I1 and I2 keep the last Mie step's values";
    EXPECT_TRUE(h.file.bytes.empty());
    EXPECT_TRUE(h.lines.empty());
    EXPECT_FALSE(h.dataChanged);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_FALSE(h.data.flags.stopRequested);
    EXPECT_FALSE(h.menu().commandEnabled(command::graphPhaseFunction));
    EXPECT_TRUE(h.menu().topLevelEnabled(resources::position::run));
}

TEST(DistributionRun, OneStatusWarningWithTheLastStepsCode)
{
    // A flat n(r) from 1 to 60 at X = r and m = 10: (M + K) X + 9 exceeds 600 only at the upper
    // end point, which is computed second; the last radius, 52.625, gives IERR 0.
    RunHarness h;
    h.setAngles(7);
    const int row = rows::powerLaw;
    h.setField(row, field::rMin, 1.0f);
    h.setField(row, field::rMax, 60.0f);
    h.setField(row, field::delta, 0.5f);
    h.setField(row, field::nhalv, 3.0f);
    h.setField(row, field::wavelength, static_cast<float>(2 * pi));
    h.setField(row, field::m, 10.0f);
    h.setField(row, field::exponent, 0.0f);
    h.choose(row);
    h.ui.messageBoxes.expect("Warning: IERR =   0 from Mie routine", Answer::Ok);
    h.ui.messageBoxes.answer(Answer::Ok);

    EXPECT_EQ(h.run(), RunOutcome::completed);
    ASSERT_EQ(h.ui.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].caption, "WARNING!");
    EXPECT_EQ(h.data.values.radiiUsed, 9);
    EXPECT_EQ(h.data.values.IERR, 0);
}

// The phase function and intensities of a distribution are per particle: the number density
// (the fog model's water content) scales the cross sections and nothing of the angular table.
// Each run is checked against the plain trapezoid of reference.h over the exact single-sphere
// intensities, and the log-normal phase function integrates to 1 over the sphere.
TEST(DistributionRun, ThePhaseFunctionIsPerParticleAtEveryNumberDensity)
{
    struct Case {
        int row;
        float densities[2];  // N, or the fog model's liquid water content
    };
    for (const Case& c : {Case{rows::logNormal, {125.0f, 1.0f}}, Case{rows::modifiedGammaFog, {0.15f, 1.5f}}}) {
        std::vector<float> pfn[2];
        float scattering[2] = {};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("table row " + std::to_string(c.row) + ", density " + std::to_string(c.densities[i]));
            RunHarness h;
            h.setAngles(181);
            h.setField(c.row, 5, c.densities[i]);
            h.choose(c.row);
            const DistributionReference ref = integrateDistribution(caseOf(h, c.row), h.cosines());
            scriptBoxes(h, ref);
            ASSERT_EQ(h.run(), RunOutcome::completed);

            const long double top = largest(ref.pfn);
            for (std::size_t j = 0; j < 181; ++j) {
                EXPECT_NEAR(h.angles.PFN[j], static_cast<double>(ref.pfn[j]), static_cast<double>(2e-5L * top)) << j;
                EXPECT_NEAR(h.angles.I1[j], static_cast<double>(ref.i1[j]), static_cast<double>(4e-5L * top)) << j;
                EXPECT_NEAR(h.angles.I2[j], static_cast<double>(ref.i2[j]), static_cast<double>(4e-5L * top)) << j;
            }
            pfn[i].assign(h.angles.PFN.begin(), h.angles.PFN.begin() + 181);
            scattering[i] = h.data.values.results.sca;

            if (c.row == rows::logNormal) {
                // 2 pi times the integral of PFN sin(theta) over theta, by the trapezoid on the
                // 1-degree grid: the sizes are below 0.6 in X, so the phase function is smooth.
                long double sphere = 0;
                for (std::size_t j = 1; j < 181; ++j) {
                    const long double a = (j - 1) * pi / 180, b = j * pi / 180;
                    sphere += (h.angles.PFN[j - 1] * std::sin(a) + h.angles.PFN[j] * std::sin(b)) / 2 * (b - a);
                }
                EXPECT_NEAR(static_cast<double>(2 * pi * sphere), 1.0, 1e-3);
            }
        }
        EXPECT_EQ(pfn[0], pfn[1]) << "the same phase function at both densities";
        EXPECT_NEAR(scattering[1] / scattering[0], c.densities[1] / c.densities[0], 1e-5 * c.densities[1] / c.densities[0])
            << "the cross sections scale with the density";
    }
}

TEST(DistributionRun, FogCrossSectionsScaleWithTheWaterContent)
{
    float extinction[2];
    for (int i = 0; i < 2; ++i) {
        RunHarness h;
        h.setAngles(0);
        h.setField(rows::modifiedGammaFog, field::numberDensity, i == 0 ? 0.15f : 0.1f);
        h.choose(rows::modifiedGammaFog);
        h.ui.messageBoxes.answer(Answer::Ok);
        ASSERT_EQ(h.run(), RunOutcome::completed);
        extinction[i] = h.data.values.results.ext;
    }
    EXPECT_NEAR(extinction[1] / extinction[0], 0.1 / 0.15, 1e-6);
}

}  // namespace
}  // namespace lumora::testing
