#include "csv_reading.h"

#include <gtest/gtest.h>

#include <charconv>

namespace lumora::batch::test {
namespace {

std::vector<std::string> cellsOf(std::string_view line)
{
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        cells.emplace_back(line.substr(from, comma - from));
        if (comma == std::string_view::npos) return cells;
        from = comma + 1;
    }
}

float numberOf(const std::string& cell)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << "no number: \"" << cell << "\"";
    return value;
}

}  // namespace

std::vector<CsvTable> readCsv(std::string_view csv)
{
    std::vector<CsvTable> tables;
    bool startsTable = true;
    for (std::size_t from = 0; from < csv.size();) {
        const std::size_t end = csv.find('\n', from);
        EXPECT_NE(end, std::string_view::npos) << "the last line has no line end";
        const std::string_view line = csv.substr(from, end - from);
        from = end == std::string_view::npos ? csv.size() : end + 1;
        if (line.empty()) {
            startsTable = true;
            continue;
        }
        const std::vector<std::string> cells = cellsOf(line);
        if (startsTable) {
            tables.push_back({cells, {}});
            startsTable = false;
            continue;
        }
        std::vector<float> row;
        for (const auto& cell : cells) row.push_back(numberOf(cell));
        EXPECT_EQ(row.size(), tables.back().heading.size()) << line;
        tables.back().rows.push_back(std::move(row));
    }
    return tables;
}

}  // namespace lumora::batch::test
