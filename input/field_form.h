#pragma once

// Edit fields that stand for fields of one table row: how a dialog fills them when it opens and
// reads them on OK.

#include <span>
#include <string_view>
#include <vector>

#include "input/edit_reading.h"
#include "model/model_table.h"
#include "platform/dialog.h"

namespace lumora {

struct FieldControl {
    platform::ControlId id;  // the edit field
    int field;               // its field of the table row
    std::string_view name;   // what a refusal of its text calls it
};

// Each control shows the text of its field exactly as stored; `shown` notes it with its value.
void fillFields(platform::Dialog& dialog, const ParamTable& table, int row, std::span<const FieldControl> controls,
                ShownFields& shown);

// The controls read in their order by `reader`.
class FieldReading {
public:
    FieldReading(EditReader& reader, std::span<const FieldControl> controls);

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
