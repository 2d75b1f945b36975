#include "input/case_dialogs.h"

#include <cmath>
#include <span>
#include <string_view>

#include "input/checks.h"
#include "input/field_form.h"
#include "resources/ids.h"

namespace lumora {
namespace {

using namespace resources::control;

// The number of sizes of a range: trunc((last - first) / step) + 1, from the 32-bit values in
// double. step > 0.
double sizeCountOf(const FieldReading& read) {
    return std::trunc((static_cast<double>(read[field::last]) - read[field::first]) / read[field::step]) + 1.0;
}

class CaseDialog : public DataEntryProcedure {
public:
    CaseDialog(int row, std::span<const FieldControl> controls, ModelData& model, const DialogServices& services)
        : DataEntryProcedure(services), model_(model), row_(row), controls_(controls) {}

    void initialise(platform::Dialog& dialog) final { fillFields(dialog, model_.paramTable, row_, controls_, shown_); }

protected:
    virtual bool judge(const FieldReading& read, const MessageOwner& owner, SizeLimits limits) const = 0;
    // What an accepted OK stores besides the fields read.
    virtual void storeMore(const FieldReading& /*read*/) {}
    int row() const { return row_; }

    ModelData& model_;

private:
    // The model becomes current only with an accepted OK, so that Cancel leaves the selection as
    // it was before the dialog opened.
    bool accept(platform::Dialog& dialog) final {
        EditReader reader(dialog, shown_);
        const FieldReading read(reader, controls_);
        const MessageOwner owner = ownerOf(dialog);
        if (!reader.allRead(owner) || !judge(read, owner, sizeLimitsOf(model_))) return false;
        read.storeInto(model_.paramTable, row_);
        storeMore(read);
        selectModel(model_.selection, row_);
        return true;
    }

    int row_;
    std::span<const FieldControl> controls_;
    ShownFields shown_;
};

constexpr FieldControl sizeParameterControls[] = {{sizeParameter::x, field::first, fieldName::sizeParameter},
                                                  {sizeParameter::m, field::m, fieldName::realIndex},
                                                  {sizeParameter::k, field::k, fieldName::imagIndex}};

class SizeParameterDialog final : public CaseDialog {
public:
    SizeParameterDialog(ModelData& model, std::int16_t& sizeCount, const DialogServices& services)
        : CaseDialog(rows::oneSizeParameter, sizeParameterControls, model, services), sizeCount_(sizeCount) {}

private:
    bool judge(const FieldReading& read, const MessageOwner& owner, SizeLimits limits) const override {
        return checkSizeParameter(owner, read[field::first], limits) && checkRealIndex(owner, read[field::m]) &&
               checkImagIndex(owner, read[field::k]);
    }
    void storeMore(const FieldReading&) override { sizeCount_ = 1; }

    std::int16_t& sizeCount_;
};

// Fields 3 and 4 of the row (increment 0, one radius) are never written.
constexpr FieldControl radiusControls[] = {{radius::r, field::first, fieldName::radius},
                                           {radius::wavelength, field::wavelength, fieldName::wavelengthSameUnits},
                                           {radius::m, field::m, fieldName::realIndex},
                                           {radius::k, field::k, fieldName::imagIndex}};

class RadiusDialog final : public CaseDialog {
public:
    RadiusDialog(ModelData& model, const DialogServices& services)
        : CaseDialog(rows::oneRadius, radiusControls, model, services) {}

private:
    // A wavelength of zero or less is refused by checkRadiusSize first.
    bool judge(const FieldReading& read, const MessageOwner& owner, SizeLimits limits) const override {
        return checkRadiusSize(owner, read[field::first], read[field::wavelength], limits) &&
               checkRealIndex(owner, read[field::m]) && checkWavelength(owner, read[field::wavelength]) &&
               checkImagIndex(owner, read[field::k]);
    }
};

// The count of a range goes into the value of field 4; its text is shown nowhere and stays.
class RangeDialog : public CaseDialog {
public:
    using CaseDialog::CaseDialog;

private:
    void storeMore(const FieldReading& read) override {
        ParamTable& table = model_.paramTable;
        table.storeParam(row(), field::count, static_cast<float>(sizeCountOf(read)),
                         table.paramText(row(), field::count));
    }
};

constexpr FieldControl sizeRangeControls[] = {{sizeParameterRange::xMin, field::first, fieldName::xMin},
                                              {sizeParameterRange::xMax, field::last, fieldName::xMax},
                                              {sizeParameterRange::dx, field::step, fieldName::dx},
                                              {sizeParameterRange::m, field::m, fieldName::realIndex},
                                              {sizeParameterRange::k, field::k, fieldName::imagIndex}};

class SizeRangeDialog final : public RangeDialog {
public:
    SizeRangeDialog(ModelData& model, const DialogServices& services)
        : RangeDialog(rows::sizeParameterRange, sizeRangeControls, model, services) {}

private:
    bool judge(const FieldReading& read, const MessageOwner& owner, SizeLimits limits) const override {
        if (!checkXStep(owner, read[field::step])) return false;
        return checkXmin(owner, read[field::first], limits) &&
               checkXmax(owner, read[field::first], read[field::last], limits) &&
               checkRealIndex(owner, read[field::m]) && checkImagIndex(owner, read[field::k]) &&
               checkSizeCount(owner, sizeCountOf(read));
    }
};

// The wavelength is read last.
constexpr FieldControl radiusRangeControls[] = {{radiusRange::rMin, field::first, fieldName::rMinRange},
                                                {radiusRange::rMax, field::last, fieldName::rMaxRange},
                                                {radiusRange::dr, field::step, fieldName::dr},
                                                {radiusRange::m, field::m, fieldName::realIndex},
                                                {radiusRange::k, field::k, fieldName::imagIndex},
                                                {radiusRange::wavelength, field::wavelength, fieldName::wavelength}};

class RadiusRangeDialog final : public RangeDialog {
public:
    RadiusRangeDialog(ModelData& model, const DialogServices& services)
        : RangeDialog(rows::radiusRange, radiusRangeControls, model, services) {}

private:
    // The radius advisories are asked even when the increment was refused; the OK is refused after them.
    bool judge(const FieldReading& read, const MessageOwner& owner, SizeLimits limits) const override {
        const float wavelength = read[field::wavelength];
        const bool stepAccepted = checkRStep(owner, read[field::step]);
        return adviseRmin(owner, read[field::first], wavelength, limits) &&
               adviseRmax(owner, read[field::first], read[field::last], wavelength, limits) && stepAccepted &&
               checkRealIndex(owner, read[field::m]) && checkImagIndex(owner, read[field::k]) &&
               checkWavelength(owner, wavelength) && checkSizeCount(owner, sizeCountOf(read));
    }
};

}  // namespace

platform::DialogOutcome runCaseDialog(int row, ModelData& model, std::int16_t& sizeCount,
                                      const DialogServices& services) {
    switch (row) {
        case rows::oneSizeParameter: return SizeParameterDialog(model, sizeCount, services).run("CASE_1");
        case rows::oneRadius: return RadiusDialog(model, services).run("CASE_2");
        case rows::sizeParameterRange: return SizeRangeDialog(model, services).run("CASE_3");
        case rows::radiusRange: return RadiusRangeDialog(model, services).run("CASE_4");
        default: return {};
    }
}

}  // namespace lumora
