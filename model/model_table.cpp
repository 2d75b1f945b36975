#include "model/model_table.h"

#include <cassert>

#include "model/number_text.h"
#include "model/text_to_number.h"

namespace lumora {
namespace {

constexpr std::string_view p9 = "123456789";      // placeholder of the fields no model reads
constexpr std::string_view p12 = "123456789012";  // the other placeholder
constexpr std::string_view none = "";             // row 10

// The default texts, before padding; [row - 1][field - 1].
constexpr std::array<std::array<std::string_view, paramFields>, paramRows> defaultTexts{{
    {"0.001", "1.000", "0.01", "5", "125.0", "10.60", "1.953", "0.468", "0.37", "1.54", p12, p12},
    {"0.001", "1.00", "0.01", "5", "100.0", "0.70", "1.330", "0.000", "3", "5", "0.25", p12},
    {"0.001", "1.00", "0.01", "5", "100.0", "0.7", "1.33", "0.00", "5", "1.0", p9, p9},
    {"1.0", p9, p9, p9, p9, "0.7", "1.42", "0.002", p9, p9, p9, p9},
    {"2.785E-02", "12.25", "0.01", "5", "100.0", "0.7", "1.330", "0.000", "4.0", "6.0", "1.0", p9},
    {"0.02785", "12.25", "0.01", "5", "0.15", "0.7", "1.331", "3.35E-8", "4.0", "6.0", "1.0", p9},
    {"1.00", p9, "0.0", "1", p9, "0.7", "1.42", "0.002", p9, p9, p9, p9},
    {"1.000E-02", "2.500E+03", "0.01", "5", "1.0", "512.0", "2.124", "0.49956", "2.5", p9, p9, p9},
    // The hybrid's field 12 holds the junction radius its dialog shows as R-MIN; it starts as field 1.
    {"1.0", "5.0", "0.01", "5", "100.0", "0.7", "1.330", "0.0", "0.37", "1.54", "3.0", "1.0"},
    {none, none, none, none, none, none, none, none, none, none, none, none},
    {"1.00", "10.0", "1.0", "10", p9, "0.7", "1.42", "0.002", p9, p9, p9, p9},
    {"1.00", "10.0", "1.0", "10", p9, "0.7", "1.333", "0.000", p9, p9, p9, p9},
}};

}  // namespace

std::size_t ParamTable::index(int row, int field) {
    assert(row >= 1 && row <= paramRows && field >= 1 && field <= paramFields);
    return static_cast<std::size_t>((row - 1) * paramFields + (field - 1));
}

const std::string& ParamTable::paramText(int row, int field) const { return fields_[index(row, field)].text; }

float ParamTable::paramValue(int row, int field) const { return fields_[index(row, field)].value; }

void ParamTable::storeParam(int row, int field, float value, std::string_view text) {
    Field& target = fields_[index(row, field)];
    target.text = std::string(text.substr(0, paramTextLength));
    target.value = value;
}

float tableValueOfText(std::string_view text) {
    const RealConversion whole = textToReal(text);
    if (whole.errorPosition == 0) return whole.value;
    const auto prefixLength = static_cast<std::size_t>(whole.errorPosition - 1);
    const RealConversion prefix = textToReal(text.substr(0, prefixLength));
    return prefix.errorPosition == 0 ? prefix.value : 0.0f;
}

void loadDefaultTable(ParamTable& table) {
    for (int row = 1; row <= paramRows; ++row) {
        for (int field = 1; field <= paramFields; ++field) {
            std::string text(defaultTexts[row - 1][field - 1]);
            if (row != rows::unused) text.resize(paramTextLength, ' ');
            table.storeParam(row, field, tableValueOfText(text), text);
        }
    }
}

std::string realStoredText(float value) { return valueText10(value); }

std::string integerStoredText(int value) { return integerText(value, 2); }

}  // namespace lumora
