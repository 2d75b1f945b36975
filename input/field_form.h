#pragma once

// Edit fields that stand for fields of one table row: how a dialog fills them when it opens and
// reads them on OK.

#include <span>
#include <vector>

#include "input/edit_reading.h"
#include "model/model_table.h"
#include "platform/dialog.h"

namespace lumora {

struct FieldControl {
    platform::ControlId id;  // the edit field
    int field;               // its field of the table row
};

// Each control shows the text of its field exactly as stored.
void fillFields(platform::Dialog& dialog, const ParamTable& table, int row, std::span<const FieldControl> controls);

// The controls read in their order by readEditReal.
class FieldReading {
public:
    FieldReading(const platform::Dialog& dialog, std::span<const FieldControl> controls);

    // The value read for table field `field`, which must be one of the controls' fields.
    float operator[](int field) const;
    // Stores every value with its stored text form into its field of `row`.
    void storeInto(ParamTable& table, int row) const;

private:
    struct Read {
        int field;
        EditReal edit;
    };
    std::vector<Read> reads_;
};

}  // namespace lumora
