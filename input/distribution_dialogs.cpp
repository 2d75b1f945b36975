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
        fillCommonFields(dialog, loadRowForEdit(model_), shown_);
        fillFields(dialog, model_.paramTable, row_, distribution_.ownFields(), shown_);
    }

private:
    void cancel() override { model_.selection.modelRow = rowBefore_; }

    // A field that is no number is refused before anything is judged. Then every message of the
    // fields comes first, then the radius questions, the wavelength and the refractive index; the
    // refusals already shown then refuse silently.
    bool accept(platform::Dialog& dialog) override {
        const MessageOwner owner = ownerOf(dialog);
        EditReader reader(dialog, shown_);
        const FieldReading own(reader, distribution_.ownFields());
        const CommonValues common = readCommonFields(reader, distribution_.densityName());
        if (!reader.allRead(owner)) return false;
        const bool ownAccepted = distribution_.judgeOwn(own, owner);
        const CommonFlags flags = judgeCommonFields(common, row_, owner);
        const bool ownWithCommonAccepted = distribution_.judgeOwnWithCommon(own, common, owner);
        return radiiAccepted(common, owner) && checkWavelength(owner, common.wavelength) &&
               checkRealIndex(owner, common.m) && checkImagIndex(owner, common.k) && ownAccepted &&
               ownWithCommonAccepted && flags.allAccepted() && putInForce(own, common, owner);
    }

    bool radiiAccepted(const CommonValues& common, const MessageOwner& owner) const {
        if (!distribution_.advisesRadii()) return true;
        const SizeLimits limits = sizeLimitsOf(model_);
        return adviseRmin(owner, common.rMin, common.wavelength, limits) &&
               adviseRmax(owner, common.rMin, common.rMax, common.wavelength, limits);
    }

    // Computes the constants; stores the row and makes the model current only when they are
    // usable, so that a refused OK (the hybrid's unusable C3 included) leaves the row as it was.
    bool putInForce(const FieldReading& own, const CommonValues& common, const MessageOwner& owner) {
        const DistributionSetup setup = distribution_.setup(own, common, services().console);
        if (setup.status != SetupStatus::ok) {
            owner.show(refusalOf(setup.status));
            return false;
        }
        distribution_.storeCommon(model_, common, setup);
        own.storeInto(model_.paramTable, row_);
        model_.distConstants = setup.constants;
        selectModel(model_.selection, row_);
        return true;
    }

    std::int16_t row_;
    std::int16_t rowBefore_ = 0;
    ShownFields shown_;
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
