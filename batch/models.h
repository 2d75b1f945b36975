#pragma once

// The models and their fields as the batch program's command line names them.

#include <array>
#include <span>
#include <string_view>

#include "platform/handles.h"

namespace lumora::batch {

// A field of a model's data-entry dialog: the short name of --set, the edit field it is typed
// into, its unit and what it means.
struct BatchField {
    std::string_view name;
    platform::ControlId control;
    std::string_view unit;  // empty for pure numbers
    std::string_view meaning;
};

struct BatchModel {
    // The fields in the order --help lists them: the model's own first; empty parts at the end.
    using Parts = std::array<std::span<const BatchField>, 4>;

    std::string_view name;  // the MODEL of the command line
    int row;                // its row of the model table
    Parts parts;
};

// Every model, in the order of the "&Model" menu.
std::span<const BatchModel> batchModels();

// The model named `name`, or nullptr.
const BatchModel* findModel(std::string_view name);
// The field named `name` (case ignored) of `model`, or nullptr.
const BatchField* findField(const BatchModel& model, std::string_view name);

}  // namespace lumora::batch
