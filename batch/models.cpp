#include "batch/models.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "model/model_table.h"
#include "resources/ids.h"

namespace lumora::batch {
namespace {

namespace control = resources::control;
namespace common = resources::control::distribution;

constexpr std::string_view anyLength = "any length unit";
constexpr std::string_view asWavelength = "the wavelength's unit";
constexpr std::string_view micrometres = "um";

constexpr BatchField sizeParameterFields[] = {
    {"x", control::sizeParameter::x, "", "size parameter 2 pi r / wavelength"},
    {"m", control::sizeParameter::m, "", "real part of the refractive index"},
    {"k", control::sizeParameter::k, "", "imaginary part of the refractive index"},
};

constexpr BatchField sizeRangeFields[] = {
    {"xmin", control::sizeParameterRange::xMin, "", "first size parameter"},
    {"xmax", control::sizeParameterRange::xMax, "", "last size parameter"},
    {"dx", control::sizeParameterRange::dx, "", "size parameter increment"},
    {"m", control::sizeParameterRange::m, "", "real part of the refractive index"},
    {"k", control::sizeParameterRange::k, "", "imaginary part of the refractive index"},
};

constexpr BatchField radiusFields[] = {
    {"r", control::radius::r, asWavelength, "radius"},
    {"wavelength", control::radius::wavelength, anyLength, "wavelength"},
    {"m", control::radius::m, "", "real part of the refractive index"},
    {"k", control::radius::k, "", "imaginary part of the refractive index"},
};

constexpr BatchField radiusRangeFields[] = {
    {"rmin", control::radiusRange::rMin, asWavelength, "first radius"},
    {"rmax", control::radiusRange::rMax, asWavelength, "last radius"},
    {"dr", control::radiusRange::dr, asWavelength, "radius increment"},
    {"wavelength", control::radiusRange::wavelength, anyLength, "wavelength"},
    {"m", control::radiusRange::m, "", "real part of the refractive index"},
    {"k", control::radiusRange::k, "", "imaginary part of the refractive index"},
};

// The fields every distribution shares, listed after its own; the rain model has no R-MIN, R-MAX
// or number density, and the fog model's density is its liquid water content.
constexpr BatchField radiusRangeField[] = {
    {"rmin", common::rMin, micrometres, "smallest radius of the integration"},
    {"rmax", common::rMax, micrometres, "largest radius of the integration"},
};
// The hybrid model's integration starts at 0; its R-MIN is where the tail begins.
constexpr BatchField hybridRangeFields[] = {
    {"rmin", common::rMin, micrometres, "junction radius of the log-normal body and the power-law tail"},
    {"rmax", common::rMax, micrometres, "largest radius of the integration"},
};
constexpr BatchField integrationFields[] = {
    {"tolerance", common::delta, "", "exit tolerance (delta) of the integration"},
    {"nhalv", common::nhalv, "", "most interval halvings of the integration"},
    {"wavelength", common::wavelength, micrometres, "wavelength"},
    {"m", common::m, "", "real part of the refractive index"},
    {"k", common::k, "", "imaginary part of the refractive index"},
};
constexpr BatchField densityField[] = {{"density", common::numberDensity, "particles/cm^3", "particle number density"}};
constexpr BatchField waterField[] = {{"lwc", common::numberDensity, "g/m^3", "liquid water content"}};

constexpr BatchField modifiedGammaFields[] = {
    {"rc", common::rc, micrometres, "mode radius Rc"},
    {"alpha", common::alpha, "", "ALPHA"},
    {"gamma", common::gamma, "", "GAMMA"},
};
constexpr BatchField logNormalFields[] = {
    {"rbar", common::rBar, micrometres, "R-BAR"},
    {"sigma", common::sigma, "", "SIGMA"},
};
constexpr BatchField powerLawFields[] = {{"exponent", common::exponent, "", "exponent of the power law"}};
constexpr BatchField rainFields[] = {{"rainrate", common::rainRate, "mm/hr", "rain rate"}};
constexpr BatchField hybridFields[] = {
    {"rbar", common::rBar, micrometres, "R-BAR"},
    {"sigma", common::sigma, "", "SIGMA"},
    {"pwr", common::pwr, "", "PWR, exponent of the power-law tail"},
};
constexpr BatchField doubleExponentialFields[] = {
    {"a", common::a, "1/um", "A"},
    {"b", common::b, "1/um", "B"},
    {"q", common::q, "", "Q, weight of the second term (0 < Q <= 1)"},
};

using Parts = BatchModel::Parts;
constexpr Parts distribution(std::span<const BatchField> own) {
    return {own, radiusRangeField, densityField, integrationFields};
}

constexpr std::array models{
    BatchModel{"size", rows::oneSizeParameter, {sizeParameterFields}},
    BatchModel{"size-range", rows::sizeParameterRange, {sizeRangeFields}},
    BatchModel{"radius", rows::oneRadius, {radiusFields}},
    BatchModel{"radius-range", rows::radiusRange, {radiusRangeFields}},
    BatchModel{"gamma", rows::modifiedGamma, distribution(modifiedGammaFields)},
    BatchModel{"fog", rows::modifiedGammaFog, {modifiedGammaFields, radiusRangeField, waterField, integrationFields}},
    BatchModel{"log-normal", rows::logNormal, distribution(logNormalFields)},
    BatchModel{"power-law", rows::powerLaw, distribution(powerLawFields)},
    BatchModel{"rain", rows::marshallPalmer, {rainFields, integrationFields}},
    BatchModel{"hybrid", rows::hybrid, {hybridFields, hybridRangeFields, densityField, integrationFields}},
    BatchModel{"double-exponential", rows::doubleExponential, distribution(doubleExponentialFields)},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const BatchModel> batchModels() { return models; }

const BatchModel* findModel(std::string_view name) {
    const auto found = std::ranges::find(models, name, &BatchModel::name);
    return found == models.end() ? nullptr : &*found;
}

const BatchField* findField(const BatchModel& model, std::string_view name) {
    for (std::span<const BatchField> part : model.parts) {
        const auto found =
            std::ranges::find_if(part, [&](const BatchField& field) { return sameIgnoringCase(field.name, name); });
        if (found != part.end()) return &*found;
    }
    return nullptr;
}

}  // namespace lumora::batch
