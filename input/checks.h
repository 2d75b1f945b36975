#pragma once

// The check routines of the data-entry and print dialogs. Each judges values already read, shows
// its message over the owner when it refuses, and returns true to accept, false to refuse.

#include "input/messages.h"
#include "model/model_data.h"

namespace lumora {

// The bounds of every size parameter, entered or formed as 2 pi radius / wavelength.
struct SizeLimits {
    float low;   // sizeLimitLow
    float high;  // sizeLimitHigh
};

inline SizeLimits sizeLimitsOf(const ModelData& model) { return {model.sizeLimitLow, model.sizeLimitHigh}; }

// Shows `refusal` unless `accepted`; returns `accepted`.
bool judge(const MessageOwner& owner, bool accepted, const Message& refusal);

bool checkSizeParameter(const MessageOwner& owner, float x, SizeLimits limits);
bool checkXmin(const MessageOwner& owner, float xMin, SizeLimits limits);
// Can show two messages: Xmax above the upper bound, then Xmax below Xmin.
bool checkXmax(const MessageOwner& owner, float xMin, float xMax, SizeLimits limits);
bool checkXStep(const MessageOwner& owner, float dx);
bool checkRStep(const MessageOwner& owner, float dr);
bool checkWavelength(const MessageOwner& owner, float wavelength);
// Refuses a zero wavelength without dividing by it.
bool checkRadiusSize(const MessageOwner& owner, float radius, float wavelength, SizeLimits limits);
// The largest real and imaginary parts of the refractive index accepted: far above every optical
// index, and low enough that every computation the dialogs accept ends soon.
inline constexpr float maxRefractiveIndex = 1000.0f;

// m in (0, maxRefractiveIndex]; k in [0, maxRefractiveIndex].
bool checkRealIndex(const MessageOwner& owner, float m);
bool checkImagIndex(const MessageOwner& owner, float k);
// `count` as formed, before any conversion to an integer: one too large for any integer type is
// refused like 102.
bool checkSizeCount(const MessageOwner& owner, double count);

// The radii that give a size parameter within the limits at `wavelength` are advised. Below the
// advised minimum the user is asked (Yes accepts, No and Cancel refuse).
bool adviseRmin(const MessageOwner& owner, float rMin, float wavelength, SizeLimits limits);
// Above the advised maximum the user is asked likewise; then R-MAX must exceed R-MIN.
bool adviseRmax(const MessageOwner& owner, float rMin, float rMax, float wavelength, SizeLimits limits);

// What checkPrintScales and checkPrintOffsets accept, also asked of the settings file.
bool printScalesAccepted(float printScaleX, float printScaleY);
bool printOffsetsAccepted(float printOffsetX, float printOffsetY);

bool checkPrintScales(const MessageOwner& owner, float printScaleX, float printScaleY);
bool checkPrintOffsets(const MessageOwner& owner, float printOffsetX, float printOffsetY);

}  // namespace lumora
