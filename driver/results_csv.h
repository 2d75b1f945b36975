#pragma once

// The last run's tables as text at full precision: the columns with their units, the cells of a
// row, and the CSV that "Export Results..." and the batch program write.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_data.h"

namespace lumora {

struct TableColumn {
    std::string_view name;
    std::string_view unit;  // empty for numbers without a unit
};

// The table of sizes: the size parameter, the radius or the wavelength, the four results
// (efficiencies, or cross sections for radii with the option and for distributions), M, K, IERR.
std::array<TableColumn, 8> sizeTableColumns(const RunTables& tables);
std::array<float, 8> sizeTableCells(const SizeTableRow& row);

// The table of angles: the size's row number in the table of sizes, the angle, I1, I2, PFN.
const std::array<TableColumn, 5>& angleTableColumns();
std::array<float, 5> angleTableCells(const AngleTableRow& row);

// "name [unit]", or the name alone.
std::string columnHeading(const TableColumn& column);

// The table of sizes, then, when the run computed angles, an empty line and the table of angles.
// Each table starts with its heading row; numbers have 9 significant digits (fullPrecisionText),
// cells are separated by commas and lines end with a line feed.
std::string resultsCsv(const RunTables& tables);

}  // namespace lumora
