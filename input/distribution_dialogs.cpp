#include "input/distribution_dialogs.h"

#include "input/checks.h"
#include "input/common_fields.h"
#include "input/distribution_models.h"

namespace lumora {
namespace {

const Message& refusalOf(SetupStatus status) {
    switch (status) {
        case SetupStatus::sigmaIsOne: return messages::sigmaIsOne;
        case SetupStatus::gammaIsZero: return messages::gammaIsZero;
        case SetupStatus::junctionNotPositive: return messages::junctionRadius;
        case SetupStatus::c3Unusable: return messages::c3Unusable;
        case SetupStatus::ok:
        case SetupStatus::outOfRange: break;
    }
    return messages::constantsOutOfRange;
}

class DistributionDialog final : public DataEntryProcedure {
public:
    DistributionDialog(int row, const DistributionModel& distribution, ModelData& model, const DialogServices& services)
        : DataEntryProcedure(services),
          row_(static_cast<std::int16_t>(row)),
          distribution_(distribution),
          model_(model) {}

    void initialise(platform::Dialog& dialog) override {
        rowBefore_ = model_.selection.modelRow;
        model_.selection.modelRow = row_;
        fillCommonFields(dialog, loadRowForEdit(model_));
        fillFields(dialog, model_.paramTable, row_, distribution_.ownFields());
    }

private:
    void cancel() override { model_.selection.modelRow = rowBefore_; }

    // Every message of the fields comes first, then the radius questions and the wavelength;
    // the refusals already shown then refuse silently.
    bool accept(platform::Dialog& dialog) override {
        const MessageOwner owner = ownerOf(dialog);
        const FieldReading own(dialog, distribution_.ownFields());
        const bool ownAccepted = distribution_.judgeOwn(own, owner);
        const CommonFields common = readCommonFields(dialog, row_, owner);
        const bool ownWithCommonAccepted = distribution_.judgeOwnWithCommon(own, common.values, owner);
        return radiiAccepted(common.values, owner) && checkWavelength(owner, common.values.wavelength) && ownAccepted &&
               ownWithCommonAccepted && common.flags.allAccepted() && putInForce(own, common.values, owner);
    }

    bool radiiAccepted(const CommonValues& common, const MessageOwner& owner) const {
        if (!distribution_.advisesRadii()) return true;
        const SizeLimits limits = sizeLimitsOf(model_);
        return adviseRmin(owner, common.rMin, common.wavelength, limits) &&
               adviseRmax(owner, common.rMin, common.rMax, common.wavelength, limits);
    }

    // Computes the constants; stores the row and makes the model current only when they are
    // usable. The hybrid's unusable C3 comes to light after the row has been stored.
    bool putInForce(const FieldReading& own, const CommonValues& common, const MessageOwner& owner) {
        const DistributionSetup setup = distribution_.setup(own, common, services().console);
        if (setup.status == SetupStatus::ok || setup.status == SetupStatus::c3Unusable) {
            distribution_.storeCommon(model_, common, setup);
            own.storeInto(model_.paramTable, row_);
        }
        if (setup.status != SetupStatus::ok) {
            owner.show(refusalOf(setup.status));
            return false;
        }
        model_.distConstants = setup.constants;
        selectModel(model_.selection, row_);
        return true;
    }

    std::int16_t row_;
    std::int16_t rowBefore_ = 0;
    const DistributionModel& distribution_;
    ModelData& model_;
};

}  // namespace

platform::DialogOutcome runDistributionDialog(int row, ModelData& model, const DialogServices& services) {
    const DistributionModel* distribution = distributionModel(row);
    if (!distribution) return {};
    return DistributionDialog(row, *distribution, model, services).run(distribution->resource());
}

}  // namespace lumora
