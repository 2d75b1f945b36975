#include "resources/layout.h"
#include "resources/parts.h"

// The data-entry dialogs of the size distributions: the model's own fields in a left column,
// the fields every distribution shares in a right one ("ID_8" has a single column).
namespace lumora::resources::parts {
namespace {

using namespace layout;
using platform::DialogTemplate;

constexpr int wideWidth = 197;
constexpr int narrowWidth = 144;
constexpr int height = 149;

constexpr Column ownColumn{4, 34, 38, 40};
constexpr Column commonColumn{84, 64, 150, 42};
constexpr Column singleColumn{6, 80, 90, 48};

// The integration range.
constexpr auto rangeFields(const Column& column, int y) {
    return join(fieldRow({control::distribution::rMin, "R-MIN"}, column, y),
                fieldRow({control::distribution::rMax, "R-MAX"}, column, y + 14));
}

// NHALV and the exit tolerance.
constexpr auto controlFields(const Column& column, int y) {
    return join(fieldRow({control::distribution::nhalv, "NHALV"}, column, y),
                fieldRow({control::distribution::delta, "Exit tolerance"}, column, y + 14),
                label("(\"delta\")", {column.labelX, y + 26, column.labelWidth, 8}));
}

// The concentration: its label across the column, its unit below it beside the field.
constexpr auto densityField(const Column& column, int y, std::string_view name, std::string_view unit) {
    return join(label(name, {column.labelX, y, column.editX + column.editWidth - column.labelX, 8}),
                label(unit, {column.labelX, y + 10, column.labelWidth, 8}),
                edit(control::distribution::numberDensity, {column.editX, y + 8, column.editWidth, editHeight}));
}

// The wavelength and the refractive index.
constexpr auto opticsFields(const Column& column, int y) {
    constexpr std::array<Field, 3> optics{{{control::distribution::wavelength, "Wavelength (um)"},
                                           {control::distribution::m, "Real Index (m)"},
                                           {control::distribution::k, "Imag. Index (k)"}}};
    return fieldRows(optics, column, y, 14);
}

constexpr DialogRect commonRule(int y) { return {82, y, 112, 1}; }

constexpr auto commonFields(std::string_view densityName, std::string_view densityUnit) {
    return join(rangeFields(commonColumn, 4), etchedLine(commonRule(33)), controlFields(commonColumn, 37),
                etchedLine(commonRule(73)), densityField(commonColumn, 77, densityName, densityUnit),
                etchedLine(commonRule(100)), opticsFields(commonColumn, 104), etchedLine({79, 4, 1, 141}),
                buttonColumn(okCancelHelp, 19, 90, 20));
}

constexpr auto commonWithNumberDensity = commonFields("Number density", "(particles per cc)");

template <std::size_t N>
constexpr auto ownFields(const std::array<Field, N>& fields) {
    return fieldRows(fields, ownColumn, 8, 18);
}

constexpr auto logNormal = join(
    ownFields(std::array<Field, 2>{{{control::distribution::rBar, "R-BAR"}, {control::distribution::sigma, "SIGMA"}}}),
    commonWithNumberDensity);
constexpr auto doubleExponential =
    join(ownFields(std::array<Field, 3>{
             {{control::distribution::a, "A"}, {control::distribution::b, "B"}, {control::distribution::q, "Q"}}}),
         commonWithNumberDensity);
constexpr auto powerLaw =
    join(ownFields(std::array<Field, 1>{{{control::distribution::exponent, "exponent"}}}), commonWithNumberDensity);
constexpr std::array<Field, 3> gammaFields{{{control::distribution::rc, "Rc"},
                                            {control::distribution::alpha, "ALPHA"},
                                            {control::distribution::gamma, "GAMMA"}}};
constexpr auto modifiedGamma = join(ownFields(gammaFields), commonWithNumberDensity);
constexpr auto gammaFog = join(ownFields(gammaFields), commonFields("Liq. Water Content", "(g / cubic meter)"));
constexpr auto hybrid = join(ownFields(std::array<Field, 3>{{{control::distribution::rBar, "R-BAR"},
                                                             {control::distribution::sigma, "SIGMA"},
                                                             {control::distribution::pwr, "PWR"}}}),
                             commonWithNumberDensity);

// The rain model computes its range and its number density, so it asks for neither.
constexpr auto rain =
    join(fieldRow({control::distribution::rainRate, "Rainrate (mm/hr)"}, singleColumn, 6), etchedLine({4, 22, 136, 1}),
         controlFields(singleColumn, 27), etchedLine({4, 65, 136, 1}), opticsFields(singleColumn, 70),
         etchedLine({4, 114, 136, 1}), buttonRow(okCancelHelp, narrowWidth, 124));

constexpr std::array all{
    DialogTemplate{"ID_1", "Log-Normal Distribution Data Entry", wideWidth, height, logNormal},
    DialogTemplate{"ID_2", "Double Exponential Model Data Entry", wideWidth, height, doubleExponential},
    DialogTemplate{"ID_3", "Power Law Distribution Data Entry", wideWidth, height, powerLaw},
    DialogTemplate{"ID_5", "Modified Gamma Distribution Data Entry", wideWidth, height, modifiedGamma},
    DialogTemplate{"ID_6", "Modified Gamma Fog Model Data Entry", wideWidth, height, gammaFog},
    DialogTemplate{"ID_8", "Marshall-Palmer Rain Model", narrowWidth, height, rain},
    DialogTemplate{"ID_9", "Hybrid Log-normal/Power Law Model", wideWidth, height, hybrid},
};

}  // namespace

std::span<const DialogTemplate> distributionDialogs() { return all; }

}  // namespace lumora::resources::parts
