#include "driver/integration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "driver/run_messages.h"
#include "model/size_distribution.h"

namespace lumora {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double piSquared = 9.869604401089358;
constexpr double endPointVolume = 4.18879;  // 4 pi / 3, as the end points weigh the volume
constexpr double interiorVolume = 4.1888;   // and as the interior points do

using AngleSums = std::array<float, maxAngles>;

float stored(double value) { return static_cast<float>(value); }

// a / b, or 0 when b is 0: an integral that vanished (n(r) = 0 over the whole range) gives zero
// results rather than NaN.
double quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

class Integration {
public:
    Integration(const IntegrationInput& input, CycleControl& control, AngularArrays& angles, std::int16_t& NANG,
                std::int16_t& IERR)
        : in_(input),
          control_(control),
          angles_(angles),
          NANG_(NANG),
          IERR_(IERR),
          count_(static_cast<std::size_t>(std::clamp<int>(NANG, 0, maxAngles))) {}

    IntegrationResult run(platform::MessageBoxes& boxes, platform::WindowHandle owner);

private:
    // X := 2 pi r / lambda, one Mie computation, then n(r); nothing when a STOP came.
    std::optional<float> mieStep(float r);
    IntegrationResult abort();
    // What the progress reports show: the level being computed and the radii done.
    void progress(int level, std::int64_t radiiDone);

    const IntegrationInput& in_;
    CycleControl& control_;
    AngularArrays& angles_;
    std::int16_t& NANG_;
    std::int16_t& IERR_;
    const std::size_t count_;

    float X_ = 0.0f;
    float M_ = in_.M;
    float K_ = in_.K;
    ScatteringResults q_;
    bool positiveIerr_ = false;
};

std::optional<float> Integration::mieStep(float r) {
    X_ = stored(2.0 * pi * r / in_.wavelength);
    mieCycle(control_, M_, K_, X_, q_, angles_, NANG_, IERR_);
    if (control_.stopRequested) return std::nullopt;
    if (IERR_ > 0) positiveIerr_ = true;
    return sizeDistribution(in_.modelRow, in_.constants, r);
}

void Integration::progress(int level, std::int64_t radiiDone) {
    if (!control_.progress) return;
    RunProgress& counts = control_.progress->counts();
    counts.level = level;
    counts.radiiDone = radiiDone;
}

IntegrationResult Integration::abort() {
    for (std::size_t j = 0; j < count_; ++j) angles_.PFN[j] = 0.0f;
    IntegrationResult stopped;
    stopped.stopped = true;
    return stopped;
}

IntegrationResult Integration::run(platform::MessageBoxes& boxes, platform::WindowHandle owner) {
    AngleSums A{}, B{}, C{};
    float V = 0.0f, SE = 0.0f, SS = 0.0f, SB = 0.0f;
    float H = stored(in_.rMax - in_.rMin);

    // Lower end point: R-MIN = 0 contributes nothing and needs no Mie computation (n(0) = 0 and no
    // logarithm of 0 is taken).
    float nLower = 0.0f;
    if (in_.rMin != 0.0f) {
        const double r = in_.rMin;
        const auto n = mieStep(in_.rMin);
        if (!n) return abort();
        const float G = stored(pi * *n * r * r);
        V = stored(endPointVolume * *n * r * r * r);
        SE = stored(q_.ext * G);
        SS = stored(q_.sca * G);
        SB = stored(q_.bak * G);
        for (std::size_t j = 0; j < count_; ++j) {
            A[j] = stored(angles_.PFN[j] * *n);
            B[j] = stored(angles_.I1[j] * *n);
            C[j] = stored(angles_.I2[j] * *n);
        }
        nLower = *n;
    }
    progress(0, 1);

    // Upper end point, and the trapezoid over the whole interval.
    float NS = 0.0f;
    {
        const double r = in_.rMax;
        const auto n = mieStep(in_.rMax);
        if (!n) return abort();
        const float G = stored(pi * *n * r * r);
        V = stored((endPointVolume * *n * r * r * r + V) * H * 0.5);
        SE = stored((q_.ext * G + SE) * H * 0.5);
        SS = stored((q_.sca * G + SS) * H * 0.5);
        SB = stored((q_.bak * G + SB) * H * 0.5);
        for (std::size_t j = 0; j < count_; ++j) {
            A[j] = stored((angles_.PFN[j] * *n + A[j]) * H * 0.5);
            B[j] = stored((angles_.I1[j] * *n + B[j]) * H * 0.5);
            C[j] = stored((angles_.I2[j] * *n + C[j]) * H * 0.5);
        }
        NS = stored(0.5 * H * (static_cast<double>(nLower) + *n));
    }
    progress(0, 2);

    IntegrationResult result;
    result.radiiUsed = 2;
    // Level j adds 2^(j-1) radii; NHALV may ask for more levels than a 32-bit count holds.
    std::int64_t points = 1;
    float newV = 0.0f, newSE = 0.0f, newSS = 0.0f, newSB = 0.0f, newNS = 0.0f;
    for (int level = 1;; ++level) {
        const std::int64_t midpoints = points;
        points *= 2;
        H = stored(0.5 * H);
        progress(level, result.radiiUsed);
        float VM = 0.0f, SEM = 0.0f, SSM = 0.0f, SBM = 0.0f, NM = 0.0f;
        AngleSums AM{}, BM{}, CM{};
        for (std::int64_t l = 1; l <= midpoints; ++l) {
            if (control_.stopRequested) return abort();
            control_.pump.dispatchWaiting();
            const float rStored = stored(static_cast<double>(2 * l - 1) * H + in_.rMin);
            const double r = rStored;
            const auto n = mieStep(rStored);
            if (!n) return abort();
            ++result.radiiUsed;
            progress(level, result.radiiUsed);
            const float G = stored(pi * *n * r * r);
            VM = stored(VM + interiorVolume * *n * r * r * r);
            SEM = stored(SEM + static_cast<double>(q_.ext) * G);
            SSM = stored(SSM + static_cast<double>(q_.sca) * G);
            SBM = stored(SBM + static_cast<double>(q_.bak) * G);
            for (std::size_t j = 0; j < count_; ++j) {
                AM[j] = stored(AM[j] + static_cast<double>(angles_.PFN[j]) * *n);
                BM[j] = stored(BM[j] + static_cast<double>(angles_.I1[j]) * *n);
                CM[j] = stored(CM[j] + static_cast<double>(angles_.I2[j]) * *n);
            }
            NM = stored(NM + static_cast<double>(*n));
        }
        newV = stored(0.5 * V + static_cast<double>(H) * VM);
        newSE = stored(0.5 * SE + static_cast<double>(H) * SEM);
        newSS = stored(0.5 * SS + static_cast<double>(H) * SSM);
        newSB = stored(0.5 * SB + static_cast<double>(H) * SBM);
        for (std::size_t j = 0; j < count_; ++j) {
            A[j] = stored(0.5 * A[j] + static_cast<double>(H) * AM[j]);
            B[j] = stored(0.5 * B[j] + static_cast<double>(H) * BM[j]);
            C[j] = stored(0.5 * C[j] + static_cast<double>(H) * CM[j]);
        }
        newNS = stored(0.5 * NS + static_cast<double>(H) * NM);

        // Convergence needs three levels (9 radii) at least; a tolerance below 1.0E-10 or a
        // vanishing volume never converges. NHALV < 1 ends after the first level.
        if (in_.delta >= 1.0e-10f && newV >= 1.0e-30f) {
            const double relative = std::abs(static_cast<double>(newV) - V) / std::abs(static_cast<double>(newV));
            if (relative <= in_.delta && level > 2) {
                result.convergenceReached = true;
                break;
            }
        }
        if (level >= in_.NHALV) break;
        NS = newNS;
        SB = newSB;
        SS = newSS;
        SE = newSE;
        V = newV;
    }

    if (!result.convergenceReached) boxes.show(convergenceWarningBox(owner));

    const double total = newNS;
    const float s = stored(quotient(1.0e-8, total));
    result.numberFactor =
        in_.modelRow == rows::modifiedGammaFog ? stored(quotient(in_.N * total, newV) * 1.0e6) : in_.N;
    ScatteringResults& c = result.crossSections;
    c.ext = stored(static_cast<double>(newSE) * s * result.numberFactor);
    c.sca = stored(static_cast<double>(newSS) * s * result.numberFactor);
    c.bak = stored(static_cast<double>(newSB) * s * result.numberFactor);
    c.abs = c.ext - c.sca;
    if (c.abs < 0.0f || c.abs < 1.0e-5 * c.ext) c.abs = 0.0f;

    // A phase function is normalised per particle, with the mean scattering cross section of
    // one particle: the number density scales the cross sections, not the angular distribution.
    const double wavelength = in_.wavelength;
    const float perParticleSca = stored(static_cast<double>(newSS) * s);
    const float F = stored(quotient(wavelength * wavelength, piSquared * perParticleSca * 4.0));
    for (std::size_t j = 0; j < count_; ++j) {
        angles_.PFN[j] = stored(static_cast<double>(A[j]) * s * F);
        angles_.I1[j] = stored(static_cast<double>(B[j]) * s * F);
        angles_.I2[j] = stored(static_cast<double>(C[j]) * s * F);
    }

    if (positiveIerr_) {
        boxes.show(ierrWarningBox(owner, IERR_));
        result.warnedIerr = IERR_;
    }
    return result;
}

}  // namespace

IntegrationResult distributionIntegration(const IntegrationInput& input, CycleControl& control, AngularArrays& angles,
                                          std::int16_t& NANG, std::int16_t& IERR, platform::MessageBoxes& boxes,
                                          platform::WindowHandle owner) {
    return Integration(input, control, angles, NANG, IERR).run(boxes, owner);
}

}  // namespace lumora
