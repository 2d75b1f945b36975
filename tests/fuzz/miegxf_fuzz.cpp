// MIEGXF through libscatcal.so, called as the program calls it and as it must bear being called:
// random sizes, indices, angle counts and cosines, a random slice size on every call, a
// computation abandoned between slices and a restart with any non-zero IFLAG.
//
// For every computation: each call evaluates the slice the protocol promises and the series ends
// within its term limit; a call that does not finish writes no output and no call writes
// NCHECK back except a starting one with NCHECK <= 0; the final call writes every output finite
// (intensities and QSCA, QBAK not negative) and nothing beyond NANG; the inputs stay as they
// were. A sliced computation after an abandoned one gives bit for bit the results of the same
// computation in one call.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "fuzz_check.h"
#include "scatcal/miegxf.h"

namespace {

using lumora::fuzz::check;

constexpr int maxAngles = SCATCAL_MAX_ANGLES;
constexpr std::int16_t wholeSeries = INT16_MAX;

// What the data-entry dialogs accept: M in (0, 1000], K in [0, 1000], X up to 400 (M from 1e-38,
// where K = 0 used to give NaN).
constexpr double leastRealIndex = 1e-38;
constexpr double largestIndex = 1000;
constexpr double largestX = 400;

struct Case {
    float M = 1, K = 0, X = 1;
    std::int16_t NANG = 0;
    std::vector<float> MU = std::vector<float>(maxAngles);
};

// An output the routine has not written: a NaN with a payload no computation makes.
constexpr std::uint32_t untouchedBits = 0x7FA5A5A5;

float untouched() {
    float value;
    std::memcpy(&value, &untouchedBits, sizeof value);
    return value;
}

bool isUntouched(float value) { return std::memcmp(&value, &untouchedBits, sizeof value) == 0; }

struct Outputs {
    // Exactly 181 entries each, on the heap, so that a write past them is caught.
    std::vector<float> I1 = std::vector<float>(maxAngles, untouched());
    std::vector<float> I2 = std::vector<float>(maxAngles, untouched());
    std::vector<float> PFN = std::vector<float>(maxAngles, untouched());
    float QEXT = untouched(), QSCA = untouched(), QBAK = untouched(), QABS = untouched();
    std::int16_t IERR = -1;

    bool untouchedAll() const {
        const auto all = [](const std::vector<float>& a) { return std::all_of(a.begin(), a.end(), isUntouched); };
        return all(I1) && all(I2) && all(PFN) && isUntouched(QEXT) && isUntouched(QSCA) && isUntouched(QBAK) &&
               isUntouched(QABS);
    }
    bool sameBits(const Outputs& o) const {
        const auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
            return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
        };
        const float mine[] = {QEXT, QSCA, QBAK, QABS}, theirs[] = {o.QEXT, o.QSCA, o.QBAK, o.QABS};
        return same(I1, o.I1) && same(I2, o.I2) && same(PFN, o.PFN) && std::memcmp(mine, theirs, sizeof mine) == 0 &&
               IERR == o.IERR;
    }
};

float logUniform(FuzzedDataProvider& input, double low, double high) {
    const double p = input.ConsumeProbability<double>();
    const auto value = static_cast<float>(std::exp(std::log(low) + p * (std::log(high) - std::log(low))));
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

float chooseX(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return logUniform(input, 1e-30, 0.001);  // the small-particle formulas
        case 1: return input.PickValueInArray({0.001f, std::nextafter(0.001f, 1.0f), 1.0f, 400.0f});
        case 2: return logUniform(input, 0.001, largestX);
        default: return std::max(static_cast<float>(input.ConsumeProbability<double>() * largestX), 1e-30f);
    }
}

Case chooseCase(FuzzedDataProvider& input) {
    Case c;
    c.X = chooseX(input);
    c.M = input.ConsumeBool() ? input.PickValueInArray({1.0f, 1.33f, 1.5f, 2.0f, 1e-6f, 1e-20f, 20.0f, 1000.0f})
                              : logUniform(input, leastRealIndex, largestIndex);
    c.K = input.ConsumeBool() ? input.PickValueInArray({0.0f, 1e-8f, 0.01f, 1.0f, 20.0f, 1000.0f})
                              : logUniform(input, 1e-12, largestIndex);
    // Out of 0..181 now and then: the routine bounds the angles by its arrays whatever it is told.
    c.NANG = input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeIntegral<std::int16_t>()
                                                      : input.ConsumeIntegralInRange<std::int16_t>(0, maxAngles);
    const int angles = std::clamp<int>(c.NANG, 0, maxAngles);
    const bool grid = input.ConsumeBool();
    for (int j = 0; j < maxAngles; ++j) {
        if (j >= angles) {
            c.MU[j] = std::numeric_limits<float>::quiet_NaN();  // not to be read
        } else if (grid) {                                      // the program's grid from 0 to 180 degrees
            const double step = angles > 1 ? 180.0 / (angles - 1) : 0.0;
            c.MU[j] = static_cast<float>(std::cos(j * step * std::numbers::pi / 180.0));
        } else {
            c.MU[j] = input.ConsumeBool() ? input.PickValueInArray({1.0f, -1.0f, 0.0f, 0.99999994f, -0.99999994f})
                                          : input.ConsumeFloatingPointInRange(-1.0f, 1.0f);
        }
    }
    return c;
}

std::int16_t chooseSlice(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<std::int16_t>(-2, 40)
                               : input.ConsumeIntegral<std::int16_t>();
}

// Runs a computation of `c`, starting with `startFlag` and slicing with `slice()` on every call;
// gives up after `maxCalls` calls (the computation abandoned) and returns whether it finished.
template <typename Slice>
bool compute(Case c, std::int16_t startFlag, Slice slice, int maxCalls, Outputs& out) {
    const Case given = c;
    const double termLimit = std::trunc(c.X + 8.0 * std::cbrt(static_cast<double>(c.X)) + 10.0);
    // The continued fraction that starts a block of logarithmic derivatives takes about |m| X
    // steps. When one call's share of steps may not cover it, calls that evaluate no term come
    // first, at most as many as the fraction's step limit allows for each block; the slices are
    // then counted only from below (one term a call). Otherwise each slice is counted exactly.
    const double fractionSteps = std::hypot(static_cast<double>(c.M), static_cast<double>(c.K)) * c.X;
    const bool longFraction = fractionSteps > SCATCAL_FRACTION_STEPS_PER_CALL / 2.0;
    const double blocks = std::floor(termLimit / 600.0) + 1.0;
    const double fractionCalls = blocks * (SCATCAL_FRACTION_STEP_LIMIT / SCATCAL_FRACTION_STEPS_PER_CALL + 1);
    std::int16_t IFLAG = startFlag;
    double lastTerm = 0;  // the series term the last call ended on, counted as the protocol says
    double calls = 0;
    for (int call = 0; call < maxCalls; ++call) {
        const std::int16_t asked = slice();
        std::int16_t NCHECK = asked;
        MIEGXF(c.MU.data(), out.I1.data(), out.I2.data(), out.PFN.data(), &c.M, &c.K, &c.X, &out.QEXT, &out.QSCA,
               &out.QBAK, &out.QABS, &c.NANG, &out.IERR, &IFLAG, &NCHECK);
        const bool starting = call == 0;
        check(NCHECK == (starting && asked <= 0 ? 20 : asked), "NCHECK written back other than on a start with <= 0");
        check(std::memcmp(&c.M, &given.M, sizeof c.M) == 0 && std::memcmp(&c.K, &given.K, sizeof c.K) == 0 &&
                  std::memcmp(&c.X, &given.X, sizeof c.X) == 0 && c.NANG == given.NANG &&
                  std::memcmp(c.MU.data(), given.MU.data(), maxAngles * sizeof(float)) == 0,
              "an input changed");
        check(IFLAG == 0 || IFLAG == 1, "IFLAG is neither 0 nor 1");
        if (IFLAG == 1) return true;

        check(out.untouchedAll(), "a call that does not finish wrote an output");
        check(c.X > 0.001f, "a small particle takes more than one call");
        // A starting call evaluates terms 1 to NCHECK + 2, every later one NCHECK + 1 terms (at
        // least one); a slice ends only below the term limit.
        lastTerm += starting ? NCHECK + 2 : std::max<int>(NCHECK, 0) + 1;
        ++calls;
        check(longFraction ? calls < fractionCalls + termLimit : lastTerm < termLimit,
              "the series went on past its term limit");
        IFLAG = 0;
    }
    return false;
}

void checkFinished(const Case& c, const Outputs& out) {
    check(std::isfinite(out.QEXT) && std::isfinite(out.QSCA) && std::isfinite(out.QBAK) && std::isfinite(out.QABS),
          "an efficiency is not finite");
    check(out.QSCA >= 0 && out.QBAK >= 0, "QSCA or QBAK is negative");
    check(out.IERR >= SCATCAL_OK && out.IERR <= SCATCAL_NOT_FINITE, "IERR is no known code");
    const int angles = std::clamp<int>(c.NANG, 0, maxAngles);
    for (int j = 0; j < maxAngles; ++j) {
        const float values[] = {out.I1[j], out.I2[j], out.PFN[j]};
        for (float v : values) {
            if (j < angles) {
                check(std::isfinite(v) && v >= 0, "an intensity is negative or not finite");
            } else {
                check(isUntouched(v), "an intensity beyond NANG was written");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Case c = chooseCase(input);
    const auto unbounded = std::numeric_limits<int>::max();

    Outputs whole;
    check(compute(
              c, 1, [] { return wholeSeries; }, unbounded, whole),
          "the computation did not finish");
    checkFinished(c, whole);

    if (input.ConsumeBool()) {  // a computation abandoned between slices
        const Case abandoned = chooseCase(input);
        Outputs scratch;
        compute(
            abandoned, 1, [&] { return chooseSlice(input); }, input.ConsumeIntegralInRange(1, 4), scratch);
    }
    const std::int16_t restartFlag = input.ConsumeBool() ? input.PickValueInArray<std::int16_t>({1, 7, -1, INT16_MIN})
                                                         : input.ConsumeIntegral<std::int16_t>();
    Outputs sliced;
    check(compute(
              c, restartFlag == 0 ? 1 : restartFlag, [&] { return chooseSlice(input); }, unbounded, sliced),
          "the sliced computation did not finish");
    checkFinished(c, sliced);
    check(sliced.sameBits(whole), "slicing or restarting changed the results");
    return 0;
}
