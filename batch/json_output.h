#pragma once

// The json output of lumora-batch: one object with the model, its parameters as entered, the
// settings, the tables of the run at full precision and its warnings.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/run_data.h"
#include "model/settings.h"

namespace lumora::batch {

struct JsonRun {
    std::string_view model;                                            // the MODEL of the command line
    std::vector<std::pair<std::string_view, std::string>> parameters;  // field name, text as entered
    const Settings& settings;
    const RunTables& tables;
    bool completed;  // false after Ctrl+C: the tables hold what was computed before
};

// {"model": ..., "completed": ..., "parameters": {name: text}, "settings": {"angles", "ncheck",
//  "crossSections"}, "tables": {"sizes": {"columns": [{"name", "unit"}], "rows": [[numbers]]},
//  "angles": likewise, only with angles}, "warnings": [{"kind", "size", "IERR", "message"} or
//  {"kind", "message"}]}. Numbers have 9 significant digits; non-finite ones are null. Texts are
// read as 8-bit characters (bytes from 0x80 on become \u0080 to \u00ff), so the output is ASCII.
std::string resultsJson(const JsonRun& run);

}  // namespace lumora::batch
