#include "model/model_data.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace lumora {
namespace {

constexpr std::array<ModelRowInfo, paramRows> rowInfo{{
    {ModelKind::sizeDistribution, 6, "Log-Normal Model"},
    {ModelKind::sizeDistribution, 10, "Double Exponential Model"},
    {ModelKind::sizeDistribution, 7, "Power Law Model"},
    {ModelKind::oneSizeParameter, 0, ""},
    {ModelKind::sizeDistribution, 4, "Modified Gamma Distribution"},
    {ModelKind::sizeDistribution, 5, "Modified Gamma Fog Model"},
    {ModelKind::radii, 2, ""},
    {ModelKind::sizeDistribution, 8, "Marshall-Palmer Rain Model"},
    {ModelKind::sizeDistribution, 9, "Hybrid Log-Normal/Power Law Model"},
    {ModelKind::none, -1, ""},
    {ModelKind::sizeParameterRange, 1, ""},
    {ModelKind::radii, 3, ""},
}};

}  // namespace

std::int16_t roundToInt16(float value) {
    const double rounded = std::round(static_cast<double>(value));
    return static_cast<std::int16_t>(std::clamp(std::isnan(rounded) ? 0.0 : rounded, -32768.0, 32767.0));
}

const ModelRowInfo& modelRowInfo(int row) {
    assert(row >= 1 && row <= paramRows);
    return rowInfo[static_cast<std::size_t>(row - 1)];
}

void selectModel(ModelSelection& selection, int row) {
    const ModelRowInfo& info = modelRowInfo(row);
    assert(info.kind != ModelKind::none);
    selection = {info.kind, static_cast<std::int16_t>(row), info.menuPosition};
}

CommonFieldsForEdit loadRowForEdit(const ModelData& model) {
    const int row = model.selection.modelRow;
    const ParamTable& table = model.paramTable;
    CommonFieldsForEdit edit;
    for (int field = 1; field <= 8; ++field)
        edit.texts[static_cast<std::size_t>(field - 1)] = table.paramText(row, field);
    CommonValues& v = edit.values;
    v.rMin = table.paramValue(row, field::rMin);
    v.rMax = table.paramValue(row, field::rMax);
    v.delta = table.paramValue(row, field::delta);
    v.nhalv = roundToInt16(table.paramValue(row, field::nhalv));
    v.numberDensity = table.paramValue(row, field::numberDensity);
    v.wavelength = table.paramValue(row, field::wavelength);
    v.m = table.paramValue(row, field::m);
    v.k = table.paramValue(row, field::k);
    return edit;
}

void storeRowFromEdit(ModelData& model, const CommonValues& values) {
    const int row = model.selection.modelRow;
    ParamTable& table = model.paramTable;
    const auto storeReal = [&](int field, float value) { table.storeParam(row, field, value, realStoredText(value)); };
    storeReal(1, values.rMin);
    storeReal(2, values.rMax);
    storeReal(3, values.delta);
    table.storeParam(row, field::nhalv, values.nhalv, integerStoredText(values.nhalv));
    storeReal(5, values.numberDensity);
    storeReal(6, values.wavelength);
    storeReal(7, values.m);
    storeReal(8, values.k);
}

}  // namespace lumora
