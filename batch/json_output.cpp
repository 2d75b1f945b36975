#include "batch/json_output.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>

#include "driver/results_csv.h"
#include "driver/run_messages.h"
#include "model/number_text.h"

namespace lumora::batch {
namespace {

std::string quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (byte < 0x20 || byte >= 0x7f) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(byte));
            json += escape.data();
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string number(float value) { return std::isfinite(value) ? fullPrecisionText(value) : "null"; }

template <std::size_t N>
std::string table(const std::array<TableColumn, N>& columns, const auto& rows, auto cells) {
    std::string json = "{\"columns\": [";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) json += ", ";
        json += "{\"name\": " + quoted(columns[i].name) + ", \"unit\": " + quoted(columns[i].unit) + "}";
    }
    json += "],\n      \"rows\": [";
    bool first = true;
    for (const auto& row : rows) {
        json += first ? "\n        [" : ",\n        [";
        first = false;
        const auto values = cells(row);
        for (std::size_t i = 0; i < values.size(); ++i) json += (i > 0 ? ", " : "") + number(values[i]);
        json += "]";
    }
    return json + "]}";
}

std::string warnings(const RunTables& tables) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < tables.sizes.size(); ++i) {
        const std::int16_t IERR = tables.sizes[i].IERR;
        if (IERR <= 0) continue;
        items.push_back("{\"kind\": \"IERR\", \"size\": " + std::to_string(i + 1) + ", \"IERR\": " +
                        std::to_string(IERR) + ", \"message\": " + quoted(ierrWarningBox({}, IERR).text) + "}");
    }
    if (!tables.convergenceReached)
        items.push_back("{\"kind\": \"convergence\", \"message\": " + quoted(convergenceWarningBox({}).text) + "}");
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) json += (i > 0 ? ",\n    " : "\n    ") + items[i];
    return json + (items.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string resultsJson(const JsonRun& run) {
    std::string json = "{\n  \"model\": " + quoted(run.model) + ",\n";
    json += "  \"completed\": " + std::string(run.completed ? "true" : "false") + ",\n";
    json += "  \"parameters\": {";
    for (std::size_t i = 0; i < run.parameters.size(); ++i)
        json += (i > 0 ? ", " : "") + quoted(run.parameters[i].first) + ": " + quoted(run.parameters[i].second);
    json += "},\n";
    json += "  \"settings\": {\"angles\": " + std::to_string(run.settings.NANG) +
            ", \"ncheck\": " + std::to_string(run.settings.NCHECK) +
            ", \"crossSections\": " + (run.settings.crossSectionOption ? "true" : "false") + "},\n";
    json += "  \"tables\": {\n    \"sizes\": " + table(sizeTableColumns(run.tables), run.tables.sizes,
                                                       [](const SizeTableRow& r) { return sizeTableCells(r); });
    if (!run.tables.angles.empty())
        json += ",\n    \"angles\": " + table(angleTableColumns(), run.tables.angles,
                                              [](const AngleTableRow& r) { return angleTableCells(r); });
    json += "\n  },\n";
    json += "  \"warnings\": " + warnings(run.tables) + "\n}\n";
    return json;
}

}  // namespace lumora::batch
