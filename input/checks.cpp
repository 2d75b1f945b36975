#include "input/checks.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "driver/run_data.h"
#include "model/number_text.h"

namespace lumora {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// The radius whose size parameter at `wavelength` is `sizeParameter`, as a 32-bit value; an
// infinity when the wavelength is so large that the radius is beyond the 32-bit range.
float advisedRadius(float sizeParameter, float wavelength) {
    const double radius = static_cast<double>(sizeParameter) * wavelength / twoPi;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(radius) > FLT_MAX) return radius > 0.0 ? infinity : -infinity;
    return static_cast<float>(radius);
}

// Asks whether a radius beyond the advised `limit` stands; only Yes accepts it.
bool acceptedAsEntered(const MessageOwner& owner, const Message& advice, const std::string& limitText) {
    const std::string text = std::string(advice.text) + limitText + std::string(messages::adviceEnd);
    return owner.show(advice, text) == platform::Answer::Yes;
}

}  // namespace

bool judge(const MessageOwner& owner, bool accepted, const Message& refusal) {
    if (!accepted) owner.show(refusal);
    return accepted;
}

bool checkSizeParameter(const MessageOwner& owner, float x, SizeLimits limits) {
    return judge(owner, x >= limits.low && x <= limits.high, messages::sizeParameter);
}

bool checkXmin(const MessageOwner& owner, float xMin, SizeLimits limits) {
    return judge(owner, xMin >= limits.low, messages::xMin);
}

bool checkXmax(const MessageOwner& owner, float xMin, float xMax, SizeLimits limits) {
    const bool withinLimit = judge(owner, xMax <= limits.high, messages::xMaxLimit);
    const bool aboveXmin = judge(owner, xMax >= xMin, messages::xMaxBelowXMin);
    return withinLimit && aboveXmin;
}

bool checkXStep(const MessageOwner& owner, float dx) { return judge(owner, dx > 0.0f, messages::xStep); }

bool checkRStep(const MessageOwner& owner, float dr) { return judge(owner, dr > 0.0f, messages::rStep); }

bool checkWavelength(const MessageOwner& owner, float wavelength) {
    return judge(owner, wavelength > 0.0f, messages::wavelength);
}

bool checkRadiusSize(const MessageOwner& owner, float radius, float wavelength, SizeLimits limits) {
    // Compared in double: a tiny wavelength must not overflow the 32-bit X.
    const bool usable = wavelength != 0.0f && [&] {
        const double x = twoPi * radius / wavelength;
        return x >= limits.low && x <= limits.high;
    }();
    return judge(owner, usable, messages::radiusSize);
}

bool checkRealIndex(const MessageOwner& owner, float m) {
    return judge(owner, m > 0.0f, messages::realIndex) &&
           judge(owner, m <= maxRefractiveIndex, messages::realIndexTooLarge);
}

bool checkImagIndex(const MessageOwner& owner, float k) {
    return judge(owner, k >= 0.0f, messages::imagIndex) &&
           judge(owner, k <= maxRefractiveIndex, messages::imagIndexTooLarge);
}

bool checkSizeCount(const MessageOwner& owner, double count) {
    return judge(owner, count >= 1.0 && count <= maxSizes, messages::sizeCount);
}

bool adviseRmin(const MessageOwner& owner, float rMin, float wavelength, SizeLimits limits) {
    const float limit = advisedRadius(limits.low, wavelength);
    return rMin >= limit || acceptedAsEntered(owner, messages::rMinAdvice, fixedText(limit, 10, 5));
}

bool adviseRmax(const MessageOwner& owner, float rMin, float rMax, float wavelength, SizeLimits limits) {
    const float limit = advisedRadius(limits.high, wavelength);
    if (rMax > limit && !acceptedAsEntered(owner, messages::rMaxAdvice, fixedText(limit, 10, 4))) return false;
    return judge(owner, rMax > rMin, messages::rMaxBelowRMin);
}

bool printScalesAccepted(float printScaleX, float printScaleY) { return printScaleX > 0.0f && printScaleY > 0.0f; }

bool printOffsetsAccepted(float printOffsetX, float printOffsetY) {
    return printOffsetX >= 0.0f && printOffsetY >= 0.0f;
}

bool checkPrintScales(const MessageOwner& owner, float printScaleX, float printScaleY) {
    return judge(owner, printScalesAccepted(printScaleX, printScaleY), messages::printScales);
}

bool checkPrintOffsets(const MessageOwner& owner, float printOffsetX, float printOffsetY) {
    return judge(owner, printOffsetsAccepted(printOffsetX, printOffsetY), messages::printOffsets);
}

}  // namespace lumora
