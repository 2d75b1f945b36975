#include "resources/layout.h"
#include "resources/parts.h"

// The data-entry dialogs of the single-particle models.
namespace lumora::resources::parts {
namespace {

using namespace layout;
using platform::DialogTemplate;

// Room for labels of two lines.
constexpr Column caseColumn{6, 98, 106, 50, 16, 1};

constexpr auto case1 =
    join(fieldRows(std::array<Field, 3>{{{control::sizeParameter::x, "Size Parameter"},
                                         {control::sizeParameter::m, "Real refractive index (m)"},
                                         {control::sizeParameter::k, "Imaginary refractive index (k)"}}},
                   caseColumn, 8, 20),
         buttonRow(okCancelHelp, 165, 72));

constexpr auto case2 = join(fieldRows(std::array<Field, 4>{{{control::radius::r, "Radius (any units)"},
                                                            {control::radius::wavelength, "Wavelength (same units)"},
                                                            {control::radius::m, "Real refractive index (m)"},
                                                            {control::radius::k, "Imaginary refractive index (k)"}}},
                                      caseColumn, 5, 17),
                            buttonRow(okCancelHelp, 159, 74));

constexpr auto case3 =
    join(fieldRows(std::array<Field, 5>{{{control::sizeParameterRange::xMin, "Minimum Mie-Size (Xmin)"},
                                         {control::sizeParameterRange::xMax, "Maximum Mie-Size (Xmax)"},
                                         {control::sizeParameterRange::dx, "Mie-Size Increment (DX))"},
                                         {control::sizeParameterRange::m, "Real refractive index (m)"},
                                         {control::sizeParameterRange::k, "Imaginary refractive index (k)"}}},
                   caseColumn, 6, 18),
         buttonRow(okCancelHelp, 158, 98));

constexpr auto case4 =
    join(fieldRows(std::array<Field, 6>{{{control::radiusRange::rMin, "Minimum Radius (Rmin)"},
                                         {control::radiusRange::rMax, "Maximum Radius (Rmax)"},
                                         {control::radiusRange::dr, "Radius Increment (DR))"},
                                         {control::radiusRange::wavelength, "Wavelength"},
                                         {control::radiusRange::m, "Real refractive index (m)"},
                                         {control::radiusRange::k, "Imaginary refractive index (k)"}}},
                   caseColumn, 6, 18),
         label("NOTE: radii and wavelength must have the same units.", {6, 114, 146, 16}),
         buttonRow(okCancelHelp, 158, 133));

constexpr std::array all{
    DialogTemplate{"CASE_1", "Data Entry for Single Mie-Size Case", 165, 92, case1},
    DialogTemplate{"CASE_2", "Data Entry for Single Radius Case", 159, 92, case2},
    DialogTemplate{"CASE_3", "Data for Looping over Size Parameters", 158, 118, case3},
    DialogTemplate{"CASE_4", "Data for Looping over Radii", 158, 151, case4},
};

}  // namespace

std::span<const DialogTemplate> caseDialogs() { return all; }

}  // namespace lumora::resources::parts
