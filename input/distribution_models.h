#pragma once

// What each of the seven size distributions adds to the dialog they share: its own fields, their
// checks, the computation of its constants and how it stores the common fields.

#include <span>
#include <string_view>

#include "input/field_form.h"
#include "input/messages.h"
#include "model/distribution_setup.h"
#include "model/model_data.h"
#include "platform/console.h"

namespace lumora {

class DistributionModel {
public:
    virtual ~DistributionModel() = default;

    virtual std::string_view resource() const = 0;
    // The model's own edit fields in reading order, with their table fields (9 to 11).
    virtual std::span<const FieldControl> ownFields() const = 0;
    // The own checks before the common fields are read, and those after; each refusal shows
    // its message, and every check runs whatever the others found.
    virtual bool judgeOwn(const FieldReading& /*own*/, const MessageOwner& /*owner*/) const { return true; }
    virtual bool judgeOwnWithCommon(const FieldReading& /*own*/, const CommonValues& /*common*/,
                                    const MessageOwner& /*owner*/) const {
        return true;
    }
    // What a refusal of field 5's text calls it.
    virtual std::string_view densityName() const { return fieldName::numberDensity; }
    // Whether R-MIN and R-MAX are entered and so are judged against the advised radii.
    virtual bool advisesRadii() const { return true; }
    // The model's constants from the accepted values, aside.
    virtual DistributionSetup setup(const FieldReading& own, const CommonValues& common,
                                    platform::Console& console) const = 0;
    // Fields 1 to 8 as an accepted OK leaves them, in row selection.modelRow (the dialog's row
    // while it is open): by default the values read with their stored text forms.
    virtual void storeCommon(ModelData& model, const CommonValues& common, const DistributionSetup& setup) const;
};

// The model of a distribution row (1, 2, 3, 5, 6, 8 or 9), or nullptr for any other row.
const DistributionModel* distributionModel(int row);

}  // namespace lumora
