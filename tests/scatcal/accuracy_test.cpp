// Accuracy against published reference results and against an independent exact Mie code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "exact_mie.h"
#include "mie_call.h"

namespace scatcal_test {
namespace {

// Wiscombe's MIEV0 test problems; see the file's own notes for their origin.
nlohmann::json referenceCases()
{
    std::ifstream in(std::string(LUMORA_REFERENCE_DIR) + "/mie-cases.json");
    return nlohmann::json::parse(in);
}

float number(const nlohmann::json& text) { return std::stof(text.get<std::string>()); }
long double exactNumber(const nlohmann::json& text) { return std::stold(text.get<std::string>()); }

double intensity(const nlohmann::json& amplitude)
{
    const double re = std::stod(amplitude[0].get<std::string>());
    const double im = std::stod(amplitude[1].get<std::string>());
    return re * re + im * im;
}

double relative(double value, double reference) { return std::fabs(value / reference - 1.0); }

// Cases whose published values came from a small-particle approximation, not the full series.
bool publishedFromApproximation(int id) { return id == 5 || id == 6 || id == 12; }

TEST(Accuracy, PublishedReferenceCases)
{
    const nlohmann::json data = referenceCases();
    std::vector<float> mu;
    for (const auto& degrees : data["angles_deg"]) {
        mu.push_back(static_cast<float>(std::cos(degrees.get<double>() * std::numbers::pi / 180)));
    }
    double worstQ = 0, worstI = 0;
    for (const auto& c : data["cases"]) {
        const int id = c["case"].get<int>();
        MieArgs a(number(c["M"]), number(c["K"]), number(c["x"]), mu);
        computeExported(a);
        // The routine sees the inputs rounded to float; near a resonance that alone moves the
        // efficiencies (by 2.2e-6 for case 10), so the exact theory measures how far.
        const ExactMie atDecimal = exactMie(exactNumber(c["x"]), exactNumber(c["M"]),
                                            exactNumber(c["K"]), {});
        const ExactMie atFloat = exactMie(a.x, a.m, a.k, {});
        const double inputRounding = std::max(
            relative(static_cast<double>(atFloat.qext), static_cast<double>(atDecimal.qext)),
            relative(static_cast<double>(atFloat.qsca), static_cast<double>(atDecimal.qsca)));
        const double tolQ = (publishedFromApproximation(id) ? 2e-4 : 2e-6) + inputRounding;
        const double tolI = publishedFromApproximation(id) ? 2e-4 : 5e-6;
        const double dq = std::max(relative(a.qext, number(c["qext"])),
                                   relative(a.qsca, number(c["qsca"])));
        EXPECT_LE(dq, tolQ) << "case " << id;

        double largest = 0;
        for (std::size_t j = 0; j < mu.size(); ++j) {
            largest = std::max({largest, intensity(c["s1"][j]), intensity(c["s2"][j])});
        }
        double di = 0;
        for (std::size_t j = 0; j < mu.size(); ++j) {
            di = std::max({di, std::fabs(a.i1[j] - intensity(c["s1"][j])) / largest,
                           std::fabs(a.i2[j] - intensity(c["s2"][j])) / largest});
        }
        EXPECT_LE(di, tolI) << "case " << id;
        if (!publishedFromApproximation(id)) {
            worstQ = std::max(worstQ, dq);
            worstI = std::max(worstI, di);
        }
        EXPECT_LT(a.ierr, SCATCAL_TERM_LIMIT) << "case " << id;
    }
    RecordProperty("worst_relative_q", std::to_string(worstQ));
    RecordProperty("worst_intensity_of_largest", std::to_string(worstI));
    std::printf("published cases: largest relative Q difference %.2e, "
                "largest intensity difference %.2e of the case's largest intensity\n",
                worstQ, worstI);
}

TEST(Accuracy, SelfTestCaseOfTheReferenceCode)
{
    const nlohmann::json t = referenceCases()["self_test"];
    MieArgs a(number(t["M"]), number(t["K"]), number(t["x"]), {number(t["mu"])});
    computeExported(a);
    EXPECT_LE(relative(a.qext, number(t["qext"])), 2e-6);
    EXPECT_LE(relative(a.qsca, number(t["qsca"])), 2e-6);
    EXPECT_LE(relative(a.i1[0], intensity(t["s1"])), 1e-5);
    EXPECT_LE(relative(a.i2[0], intensity(t["s2"])), 1e-5);
}

// Efficiencies within 2e-6 relative (absorption within 2e-6 of extinction) and intensities
// within 5e-6 of the largest, over sizes from just above the Rayleigh threshold to 1000. The
// tiny real index 1e-20 takes the logarithmic derivatives to 1e22 and beyond, near the end of
// the double range in the products of their recurrence.
TEST(Accuracy, AgreesWithExactMieTheoryAcrossSizesAndIndices)
{
    struct Index {
        float m, k;
    };
    const std::vector<float> mu = angleGrid(37);
    const std::vector<long double> muExact(mu.begin(), mu.end());
    double worstQ = 0, worstI = 0, worstBak = 0;
    for (const Index index : {Index{1.33f, 0.0f}, Index{1.5f, 0.1f}, Index{1.01f, 0.0f},
                              Index{2.5f, 1.5f}, Index{1.33f, 1e-5f}, Index{10.0f, 10.0f},
                              Index{1e-20f, 0.0f}}) {
        for (float x : {0.0011f, 0.002f, 0.01f, 0.05f, 0.3f, 1.0f, 3.7f, 10.0f, 31.0f, 100.0f,
                        400.0f, 1000.0f}) {
            MieArgs a(index.m, index.k, x, mu);
            computeExported(a);
            const ExactMie e = exactMie(x, index.m, index.k, muExact);
            const double qext = static_cast<double>(e.qext), qsca = static_cast<double>(e.qsca);
            const double dq = std::max({relative(a.qext, qext), relative(a.qsca, qsca),
                                        std::fabs(a.qabs - (qext - qsca)) / qext});
            EXPECT_LE(dq, 2e-6) << "m " << index.m << " - " << index.k << "i, X " << x;
            // Backscatter is the slowest sum to settle: the series ends when |B|^2 changes by less
            // than 1e-7 from one term to the next, and not before Wiscombe's term count.
            const double dbak = relative(a.qbak, static_cast<double>(e.qbak));
            EXPECT_LE(dbak, 1e-5) << "m " << index.m << " - " << index.k << "i, X " << x;
            worstBak = std::max(worstBak, dbak);
            const double largest = static_cast<double>(
                std::max(*std::max_element(e.i1.begin(), e.i1.end()),
                         *std::max_element(e.i2.begin(), e.i2.end())));
            double di = 0;
            for (std::size_t j = 0; j < mu.size(); ++j) {
                const double d1 = std::fabs(a.i1[j] - static_cast<double>(e.i1[j]));
                const double d2 = std::fabs(a.i2[j] - static_cast<double>(e.i2[j]));
                di = std::max({di, d1 / largest, d2 / largest});
            }
            EXPECT_LE(di, 5e-6) << "m " << index.m << " - " << index.k << "i, X " << x;
            worstQ = std::max(worstQ, dq);
            worstI = std::max(worstI, di);
            EXPECT_EQ(a.ierr, x * (index.m + index.k) + 9 > 600 ? SCATCAL_TABLE_IN_BLOCKS
                                                                 : SCATCAL_OK);
        }
    }
    std::printf("exact Mie sweep: largest relative difference %.2e in Qext, Qsca, Qabs, "
                "%.2e in Qbak; largest intensity difference %.2e of the largest intensity\n",
                worstQ, worstBak, worstI);
}

// Narrow resonances of a nearly transparent sphere: a term just above X can stand out by five
// orders of magnitude from its neighbours, so a series that stops where the coefficients first
// look small misses it. Every size of a 513-size run from 0.1 to 110, NCHECK 32767, no angles;
// X = 69.0021515 is the size where an early stop misses the resonance at n = 84 (QBAK 0.85 % off).
TEST(Accuracy, NoSeriesStopsBelowANarrowResonance)
{
    constexpr float kM = 1.331f, kK = 3.35e-8f;
    constexpr int kSizes = 513;
    std::vector<float> sizes{69.0021515f};
    for (int i = 0; i < kSizes; ++i) {
        sizes.push_back(static_cast<float>(0.1 + i * (110.0 - 0.1) / (kSizes - 1)));
    }
    double worst = 0;
    float worstX = 0;
    for (const float x : sizes) {
        MieArgs a(kM, kK, x);
        a.ncheck = 32767;
        computeExported(a);
        const ExactMie e = exactMie(x, kM, kK, {});
        const double d = std::max({relative(a.qext, static_cast<double>(e.qext)),
                                   relative(a.qsca, static_cast<double>(e.qsca)),
                                   relative(a.qbak, static_cast<double>(e.qbak))});
        EXPECT_LE(d, 1e-5) << "X " << x << ": QBAK " << a.qbak << ", exact " << e.qbak;
        EXPECT_EQ(a.ierr, SCATCAL_OK) << "X " << x;
        if (d > worst) {
            worst = d;
            worstX = x;
        }
    }
    std::printf("resonance sweep: largest relative difference %.2e in Qext, Qsca, Qbak (X = %.9g)\n",
                worst, static_cast<double>(worstX));
}

TEST(Accuracy, SpheresJustAboveTheThresholdApproachTheRayleighLimit)
{
    for (float x : {0.0011f, 0.002f, 0.01f}) {
        MieArgs a(1.5f, 0.1f, x);
        computeExported(a);
        const double m = a.m, k = a.k;
        const double u = m * m - k * k - 1, v = u + 3, q = 2 * m * k;
        const double den = v * v + q * q, f = (u * u + q * q) / den;
        const double rayleighSca = 8.0 / 3.0 * std::pow(double(x), 4) * f;
        const double rayleighAbs = 12.0 * q * x / den;
        // The first corrections to the Rayleigh limit are of order X^2.
        EXPECT_LT(relative(a.qsca, rayleighSca), 4.0 * x * x + 1e-6) << x;
        EXPECT_LT(relative(a.qabs, rayleighAbs), 4.0 * x * x + 1e-6) << x;
    }
}

}  // namespace
}  // namespace scatcal_test
