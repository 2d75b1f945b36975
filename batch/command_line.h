#pragma once

// The command line of lumora-batch:
//   lumora-batch MODEL [--set NAME=VALUE]... [--angles N] [--ncheck N] [--cross-sections]
//                [--settings FILE] [-o FILE] [--format report|csv|json]
//   lumora-batch MODEL --help        lumora-batch --help

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "batch/models.h"

namespace lumora::batch {

enum class Format {
    report,  // the report file's bytes
    csv,     // the tables at full precision, comma-separated
    json,    // one object: model, parameters, settings, tables, warnings
};

struct Request {
    const BatchModel* model = nullptr;                            // nullptr only with help
    std::vector<std::pair<const BatchField*, std::string>> sets;  // in the order given
    std::optional<std::string> angles;                            // the texts as given
    std::optional<std::string> ncheck;
    bool crossSections = false;
    std::optional<std::string> settingsFile;
    std::optional<std::string> output;  // nothing: standard output
    Format format = Format::report;
    bool help = false;
};

struct Parsed {
    std::optional<Request> request;  // nothing when the command line is wrong
    std::string error;               // then why, for standard error
};

// `arguments` without the program's name.
Parsed parseCommandLine(std::span<const std::string> arguments);

// The usage lines and the model names.
std::string usageText();
// The fields of `model` with their defaults (as its dialog shows them) and units.
std::string fieldListText(const BatchModel& model, const std::vector<std::string>& defaults);

}  // namespace lumora::batch
