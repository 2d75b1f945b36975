#pragma once

// The input side of the program-wide state: the model table, the model names, the current model,
// the size-parameter limits and the derived constants of the current distribution. One ModelData
// lives in the program's state object and is passed by reference; there is no global instance.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/model_table.h"

namespace lumora {

// What the Run command computes.
enum class ModelKind : std::int16_t {
    none = 0,                // no model chosen yet (start-up); Run refuses to start
    oneSizeParameter = 1,    // dialog "CASE_1", row 4
    sizeParameterRange = 3,  // dialog "CASE_3", row 11
    radii = 4,               // dialogs "CASE_2" (row 7, one radius) and "CASE_4" (row 12)
    sizeDistribution = 10,   // the seven distribution dialogs; modelRow says which
};

// The current model. All 0 at start-up, so the first Model menu item carries the check mark.
struct ModelSelection {
    ModelKind modelKind = ModelKind::none;
    std::int16_t modelRow = 0;           // 1..12 once a model is chosen
    std::int16_t modelMenuPosition = 0;  // 0-based position of the model's "&Model" menu item
};

// The eight derived constants c1..c8 of a size distribution; their meaning depends on the model
// (see model/distribution_setup.h).
struct DistConstants {
    float c1, c2, c3, c4, c5, c6, c7, c8;
};

// The start-up value of every constant: no distribution dialog has prepared them yet.
inline constexpr float distConstantsUnset = -999.99f;
inline constexpr DistConstants unsetDistConstants{distConstantsUnset, distConstantsUnset, distConstantsUnset,
                                                  distConstantsUnset, distConstantsUnset, distConstantsUnset,
                                                  distConstantsUnset, distConstantsUnset};

// What the table says about each row.
struct ModelRowInfo {
    ModelKind kind;
    std::int16_t menuPosition;  // -1 for row 10, which no dialog selects
    std::string_view name;      // modelName of the row; empty for the single-particle rows and row 10
};

// row in 1..12.
const ModelRowInfo& modelRowInfo(int row);

// Makes the model of `row` (any row but 10) current: its kind, the row and its menu position.
void selectModel(ModelSelection& selection, int row);

struct ModelData {
    ParamTable paramTable;
    std::array<std::string, paramRows + 1> modelName;  // indexed by row 1..12; [0] unused
    ModelSelection selection;
    float sizeLimitLow = 0.0001f;  // bounds of every size parameter the dialogs accept
    float sizeLimitHigh = 400.0f;
    DistConstants distConstants = unsetDistConstants;
};

// The eight common fields (1..8) of a distribution row, in field order.
struct CommonValues {
    float rMin = 0.0f;           // field 1
    float rMax = 0.0f;           // field 2
    float delta = 0.0f;          // field 3, the integration's exit tolerance
    std::int16_t nhalv = 0;      // field 4, NHALV
    float numberDensity = 0.0f;  // field 5 (liquid water content in row 6)
    float wavelength = 0.0f;     // field 6
    float m = 0.0f;              // field 7, real part of the refractive index
    float k = 0.0f;              // field 8, imaginary part
};

// What a distribution dialog fills its common edit fields from.
struct CommonFieldsForEdit {
    std::array<std::string, 8> texts;  // texts of fields 1..8 exactly as stored; [field - 1]
    CommonValues values;               // their values, NHALV rounded to the nearest integer
};

// An integer field held as a float (NHALV, a number of sizes), rounded half away from zero and
// kept inside the 16-bit range (NaN gives 0).
std::int16_t roundToInt16(float value);

// Fields 1..8 of row selection.modelRow (which must be 1..12).
CommonFieldsForEdit loadRowForEdit(const ModelData& model);

// Stores the eight values with their stored text forms (realStoredText, integerStoredText for
// NHALV) into fields 1..8 of row selection.modelRow.
void storeRowFromEdit(ModelData& model, const CommonValues& values);

}  // namespace lumora
