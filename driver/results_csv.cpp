#include "driver/results_csv.h"

#include "model/model_data.h"
#include "model/number_text.h"

namespace lumora {
namespace {

template <std::size_t N>
void appendLine(std::string& csv, const std::array<std::string, N>& cells) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) csv += ',';
        csv += cells[i];
    }
    csv += '\n';
}

template <std::size_t N>
void appendHeading(std::string& csv, const std::array<TableColumn, N>& columns) {
    std::array<std::string, N> cells;
    for (std::size_t i = 0; i < N; ++i) cells[i] = columnHeading(columns[i]);
    appendLine(csv, cells);
}

template <std::size_t N>
void appendNumbers(std::string& csv, const std::array<float, N>& numbers) {
    std::array<std::string, N> cells;
    for (std::size_t i = 0; i < N; ++i) cells[i] = fullPrecisionText(numbers[i]);
    appendLine(csv, cells);
}

}  // namespace

std::array<TableColumn, 8> sizeTableColumns(const RunTables& tables) {
    static constexpr std::array<std::string_view, 4> efficiencies{"Qext", "Qsca", "Qabs", "Qbak"};
    static constexpr std::array<std::string_view, 4> crossSections{"Cext", "Csca", "Cabs", "Cbak"};
    const auto columns = [](TableColumn size, const std::array<std::string_view, 4>& results, std::string_view unit) {
        return std::array<TableColumn, 8>{{size,
                                           {results[0], unit},
                                           {results[1], unit},
                                           {results[2], unit},
                                           {results[3], unit},
                                           {"M", ""},
                                           {"K", ""},
                                           {"IERR", ""}}};
    };
    // Radii and the wavelength of a single-particle run are in the unit the user chose for
    // both; a distribution's are in micrometres and its cross sections per cubic centimetre.
    const bool ran = tables.modelRow >= 1 && tables.modelRow <= paramRows;
    switch (ran ? modelRowInfo(tables.modelRow).kind : ModelKind::none) {
        case ModelKind::radii:
            if (tables.crossSections) return columns({"radius", "wavelength unit"}, crossSections, "wavelength unit^2");
            return columns({"radius", "wavelength unit"}, efficiencies, "");
        case ModelKind::sizeDistribution: return columns({"wavelength", "um"}, crossSections, "cm^2/cm^3");
        default: return columns({"x", ""}, efficiencies, "");
    }
}

std::array<float, 8> sizeTableCells(const SizeTableRow& row) {
    const ScatteringResults& q = row.results;
    return {row.size, q.ext, q.sca, q.abs, q.bak, row.M, row.K, static_cast<float>(row.IERR)};
}

const std::array<TableColumn, 5>& angleTableColumns() {
    static constexpr std::array<TableColumn, 5> columns{
        {{"size", ""}, {"angle", "deg"}, {"I1", ""}, {"I2", ""}, {"PFN", ""}}};
    return columns;
}

std::array<float, 5> angleTableCells(const AngleTableRow& row) {
    return {static_cast<float>(row.sizeIndex), row.angle, row.I1, row.I2, row.PFN};
}

std::string columnHeading(const TableColumn& column) {
    if (column.unit.empty()) return std::string(column.name);
    return std::string(column.name) + " [" + std::string(column.unit) + "]";
}

std::string resultsCsv(const RunTables& tables) {
    std::string csv;
    appendHeading(csv, sizeTableColumns(tables));
    for (const SizeTableRow& row : tables.sizes) appendNumbers(csv, sizeTableCells(row));
    if (tables.angles.empty()) return csv;
    csv += '\n';
    appendHeading(csv, angleTableColumns());
    for (const AngleTableRow& row : tables.angles) appendNumbers(csv, angleTableCells(row));
    return csv;
}

}  // namespace lumora
