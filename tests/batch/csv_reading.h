#pragma once

// Reading back what lumora-batch --format csv writes: tables of comma-separated cells, each
// starting with its heading row, separated by one empty line.

#include <string>
#include <string_view>
#include <vector>

namespace lumora::batch::test {

struct CsvTable {
    std::vector<std::string> heading;
    std::vector<std::vector<float>> rows;
};

// Every table of `csv`. A cell that is no complete number fails the running test.
std::vector<CsvTable> readCsv(std::string_view csv);

}  // namespace lumora::batch::test
