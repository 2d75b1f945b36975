#include "batch/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lumora::batch {
namespace {

std::string problem(std::string text) { return "lumora-batch: " + std::move(text) + "\n"; }

struct Option {
    std::string_view name;
    bool takesValue;
};
constexpr std::array options{
    Option{"--set", true},      Option{"--angles", true}, Option{"--ncheck", true}, Option{"--cross-sections", false},
    Option{"--settings", true}, Option{"-o", true},       Option{"--format", true}, Option{"--help", false},
    Option{"-h", false}};

std::optional<Format> formatNamed(std::string_view name) {
    if (name == "report") return Format::report;
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    return std::nullopt;
}

// Applies one option; an error text, or nothing.
std::optional<std::string> apply(Request& request, std::string_view option, const std::string& value,
                                 std::vector<std::pair<std::string, std::string>>& sets) {
    if (option == "--set") {
        const auto equals = value.find('=');
        if (equals == std::string::npos || equals == 0) return problem("--set needs NAME=VALUE, not '" + value + "'");
        sets.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (option == "--angles") {
        request.angles = value;
    } else if (option == "--ncheck") {
        request.ncheck = value;
    } else if (option == "--cross-sections") {
        request.crossSections = true;
    } else if (option == "--settings") {
        request.settingsFile = value;
    } else if (option == "-o") {
        request.output = value;
    } else if (option == "--format") {
        const auto format = formatNamed(value);
        if (!format) return problem("--format is report, csv or json, not '" + value + "'");
        request.format = *format;
    } else {
        request.help = true;
    }
    return std::nullopt;
}

Parsed refused(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

Parsed parseCommandLine(std::span<const std::string> arguments) {
    Request request;
    std::optional<std::string> modelName;
    std::vector<std::pair<std::string, std::string>> sets;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with('-')) {
            if (modelName) return refused(problem("one MODEL only, not '" + *modelName + "' and '" + argument + "'"));
            modelName = argument;
            continue;
        }
        // "--name=value" stands for "--name value".
        const auto equals = argument.find('=');
        const std::string name = argument.starts_with("--") ? argument.substr(0, equals) : argument;
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) return refused(problem("unknown option '" + argument + "'\n" + usageText()));
        std::string value;
        if (option->takesValue) {
            if (name.size() < argument.size()) {
                value = argument.substr(name.size() + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return refused(problem(name + " needs a value"));
            }
        } else if (name.size() < argument.size()) {
            return refused(problem(name + " takes no value"));
        }
        if (auto error = apply(request, name, value, sets)) return refused(*error);
    }
    if (!modelName) {
        if (request.help) return {request, {}};
        return refused(usageText());
    }
    request.model = findModel(*modelName);
    if (!request.model) return refused(problem("no model '" + *modelName + "'\n" + usageText()));
    for (const auto& [name, value] : sets) {
        const BatchField* field = findField(*request.model, name);
        if (!field)
            return refused(problem("model " + std::string(request.model->name) + " has no field '" + name +
                                   "'; 'lumora-batch " + std::string(request.model->name) + " --help' lists them"));
        request.sets.emplace_back(field, value);
    }
    return {request, {}};
}

std::string usageText() {
    std::string text =
        "usage: lumora-batch MODEL [--set NAME=VALUE]... [--angles N] [--ncheck N] [--cross-sections]\n"
        "                          [--settings FILE] [-o FILE] [--format report|csv|json]\n"
        "       lumora-batch MODEL --help   lists the fields of MODEL with their defaults and units\n"
        "MODEL is one of:";
    for (const BatchModel& model : batchModels()) text += " " + std::string(model.name);
    return text + "\n";
}

std::string fieldListText(const BatchModel& model, const std::vector<std::string>& defaults) {
    std::string text = "lumora-batch " + std::string(model.name) + ": --set NAME=VALUE with NAME one of\n";
    std::size_t at = 0;
    for (std::span<const BatchField> part : model.parts) {
        for (const BatchField& field : part) {
            const std::string value = at < defaults.size() ? defaults[at] : std::string();
            ++at;
            std::array<char, 160> line{};
            const std::string unit = field.unit.empty() ? "-" : std::string(field.unit);
            std::snprintf(line.data(), line.size(), "  %-11s default %-12s unit %-22s %s\n",
                          std::string(field.name).c_str(), value.c_str(), unit.c_str(),
                          std::string(field.meaning).c_str());
            text += line.data();
        }
    }
    return text;
}

}  // namespace lumora::batch
