#include "input/distribution_models.h"

#include "input/checks.h"
#include "resources/ids.h"

namespace lumora {
namespace {

namespace control = resources::control::distribution;

// R-BAR and SIGMA of the log-normal shape, shared by the log-normal and the hybrid models. SIGMA
// = 1 is refused too: its logarithm, 0, divides the shape's constants.
bool judgeLogNormalShape(const FieldReading& own, const MessageOwner& owner) {
    const bool rBarAccepted = judge(owner, own[field::rBar] > 0.0f, messages::rBar);
    const float sigma = own[field::sigma];
    const bool sigmaAccepted =
        judge(owner, sigma > 0.0f, messages::sigma) && judge(owner, sigma != 1.0f, messages::sigmaIsOne);
    return rBarAccepted && sigmaAccepted;
}

class LogNormal final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::rBar, field::rBar, fieldName::rBar},
                                            {control::sigma, field::sigma, fieldName::sigma}};

public:
    std::string_view resource() const override { return "ID_1"; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    bool judgeOwn(const FieldReading& own, const MessageOwner& owner) const override {
        return judgeLogNormalShape(own, owner);
    }
    DistributionSetup setup(const FieldReading& own, const CommonValues& common, platform::Console&) const override {
        return setupLogNormal({common.rMin, common.rMax, own[field::rBar], own[field::sigma]});
    }
    // An automatic range changes the values of R-MIN and R-MAX; their texts stay as entered.
    void storeCommon(ModelData& model, const CommonValues& common, const DistributionSetup& setup) const override {
        DistributionModel::storeCommon(model, common, setup);
        ParamTable& table = model.paramTable;
        const int row = model.selection.modelRow;
        if (setup.rMin) table.storeParam(row, field::rMin, *setup.rMin, table.paramText(row, field::rMin));
        if (setup.rMax) table.storeParam(row, field::rMax, *setup.rMax, table.paramText(row, field::rMax));
    }
};

class DoubleExponential final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::q, field::q, fieldName::q},
                                            {control::a, field::a, fieldName::a},
                                            {control::b, field::b, fieldName::b}};

public:
    std::string_view resource() const override { return "ID_2"; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    // Q is judged after the common fields have been read; A and B are not judged.
    bool judgeOwnWithCommon(const FieldReading& own, const CommonValues&, const MessageOwner& owner) const override {
        const float q = own[field::q];
        return judge(owner, q > 0.0f && q <= 1.0f, messages::q);
    }
    DistributionSetup setup(const FieldReading& own, const CommonValues&, platform::Console&) const override {
        return setupDoubleExponential({own[field::a], own[field::b], own[field::q]});
    }
};

class PowerLaw final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::exponent, field::exponent, fieldName::exponent}};

public:
    std::string_view resource() const override { return "ID_3"; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    DistributionSetup setup(const FieldReading& own, const CommonValues& common, platform::Console&) const override {
        return setupPowerLaw({own[field::exponent], common.rMin, common.rMax});
    }
};

// The modified gamma distribution and the fog model, which differ only in the meaning of field 5.
// GAMMA = 0 is refused: the mean-volume arguments divide by it.
class ModifiedGamma final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::alpha, field::alpha, fieldName::alpha},
                                            {control::gamma, field::gamma, fieldName::gamma},
                                            {control::rc, field::rc, fieldName::rc}};

public:
    ModifiedGamma(std::string_view resource, std::string_view densityName)
        : resource_(resource), densityName_(densityName) {}
    std::string_view resource() const override { return resource_; }
    std::string_view densityName() const override { return densityName_; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    bool judgeOwn(const FieldReading& own, const MessageOwner& owner) const override {
        const bool rcAccepted = judge(owner, own[field::rc] > 0.0f, messages::rc);
        const bool gammaAccepted = judge(owner, own[field::gamma] != 0.0f, messages::gammaIsZero);
        return rcAccepted && gammaAccepted;
    }
    DistributionSetup setup(const FieldReading& own, const CommonValues&, platform::Console& console) const override {
        return setupModifiedGamma({own[field::rc], own[field::alpha], own[field::gamma]}, console);
    }

private:
    std::string_view resource_;
    std::string_view densityName_;
};

// The rain model fixes its range and computes its number density, so it asks about neither.
class MarshallPalmer final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::rainRate, field::rainRate, fieldName::rainRate}};

public:
    std::string_view resource() const override { return "ID_8"; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    bool judgeOwn(const FieldReading& own, const MessageOwner& owner) const override {
        return judge(owner, own[field::rainRate] > 0.0f, messages::rainRate);
    }
    bool advisesRadii() const override { return false; }
    DistributionSetup setup(const FieldReading& own, const CommonValues&, platform::Console&) const override {
        return setupMarshallPalmer({own[field::rainRate]});
    }
    void storeCommon(ModelData& model, const CommonValues& common, const DistributionSetup& setup) const override {
        CommonValues fixed = common;
        fixed.rMin = setup.rMin.value_or(common.rMin);
        fixed.rMax = setup.rMax.value_or(common.rMax);
        fixed.numberDensity = setup.numberDensity.value_or(common.numberDensity);
        DistributionModel::storeCommon(model, fixed, setup);
    }
};

// The entered R-MIN is the junction radius of the log-normal body and the power-law tail; the
// integration starts at 0, which field 1 holds for the run and the report. The junction radius
// itself is kept in field 12, which the R-MIN field shows and edits, so that a reopened dialog
// shows the junction radius in force. A junction radius of 0 or less is refused: its logarithm
// is needed.
class Hybrid final : public DistributionModel {
    static constexpr FieldControl own_[] = {{control::rBar, field::rBar, fieldName::rBar},
                                            {control::sigma, field::sigma, fieldName::sigma},
                                            {control::pwr, field::pwr, fieldName::pwr},
                                            {control::rMin, field::junctionRadius, fieldName::rMin}};

public:
    std::string_view resource() const override { return "ID_9"; }
    std::span<const FieldControl> ownFields() const override { return own_; }
    bool judgeOwn(const FieldReading& own, const MessageOwner& owner) const override {
        return judgeLogNormalShape(own, owner);
    }
    bool judgeOwnWithCommon(const FieldReading&, const CommonValues& common, const MessageOwner& owner) const override {
        return judge(owner, common.rMin > 0.0f, messages::junctionRadius);
    }
    DistributionSetup setup(const FieldReading& own, const CommonValues& common, platform::Console&) const override {
        return setupHybrid({common.rMin, common.rMax, own[field::rBar], own[field::sigma], own[field::pwr]});
    }
    void storeCommon(ModelData& model, const CommonValues& common, const DistributionSetup& setup) const override {
        DistributionModel::storeCommon(model, common, setup);
        model.paramTable.storeParam(model.selection.modelRow, field::rMin, 0.0f, "0.0");
    }
};

const LogNormal logNormal;
const DoubleExponential doubleExponential;
const PowerLaw powerLaw;
const ModifiedGamma modifiedGamma("ID_5", fieldName::numberDensity);
const ModifiedGamma modifiedGammaFog("ID_6", fieldName::liquidWaterContent);
const MarshallPalmer marshallPalmer;
const Hybrid hybrid;

}  // namespace

void DistributionModel::storeCommon(ModelData& model, const CommonValues& common, const DistributionSetup&) const {
    storeRowFromEdit(model, common);
}

const DistributionModel* distributionModel(int row) {
    switch (row) {
        case rows::logNormal: return &logNormal;
        case rows::doubleExponential: return &doubleExponential;
        case rows::powerLaw: return &powerLaw;
        case rows::modifiedGamma: return &modifiedGamma;
        case rows::modifiedGammaFog: return &modifiedGammaFog;
        case rows::marshallPalmer: return &marshallPalmer;
        case rows::hybrid: return &hybrid;
        default: return nullptr;
    }
}

}  // namespace lumora
