#pragma once

// The model parameter table: rows 1..12, one per model (row 10 unused), fields 1..12, each a text
// of at most 12 characters (what the dialogs show and the report headers print) and a 32-bit value
// (what the computation uses). Rows and fields are 1-based, as everywhere in the program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

inline constexpr int paramRows = 12;
inline constexpr int paramFields = 12;
inline constexpr std::size_t paramTextLength = 12;

// The table rows by model.
namespace rows {
inline constexpr int logNormal = 1;
inline constexpr int doubleExponential = 2;
inline constexpr int powerLaw = 3;
inline constexpr int oneSizeParameter = 4;
inline constexpr int modifiedGamma = 5;
inline constexpr int modifiedGammaFog = 6;
inline constexpr int oneRadius = 7;
inline constexpr int marshallPalmer = 8;
inline constexpr int hybrid = 9;
inline constexpr int unused = 10;
inline constexpr int sizeParameterRange = 11;
inline constexpr int radiusRange = 12;
}  // namespace rows

// The fields of a row by what they hold. Fields 6 to 8 mean the same in every row; the others
// depend on the row's model.
namespace field {
// The single-particle rows.
inline constexpr int first = 1;  // X, the radius, Xmin or Rmin
inline constexpr int last = 2;   // Xmax or Rmax
inline constexpr int step = 3;   // DX or DR
inline constexpr int count = 4;  // the number of sizes of a range
// The size-distribution rows.
inline constexpr int rMin = 1;
inline constexpr int rMax = 2;
inline constexpr int delta = 3;          // the integration's exit tolerance
inline constexpr int nhalv = 4;          // NHALV, the most interval halvings
inline constexpr int numberDensity = 5;  // N, or the liquid water content of the fog model
// Every row.
inline constexpr int wavelength = 6;
inline constexpr int m = 7;  // real part of the refractive index
inline constexpr int k = 8;  // imaginary part
// The distributions' own parameters, 9 to 11.
inline constexpr int rBar = 9;  // log-normal and hybrid
inline constexpr int sigma = 10;
inline constexpr int pwr = 11;  // hybrid
inline constexpr int a = 9;     // double exponential
inline constexpr int b = 10;
inline constexpr int q = 11;
inline constexpr int exponent = 9;  // power law
inline constexpr int rc = 9;        // modified gamma and fog
inline constexpr int alpha = 10;
inline constexpr int gamma = 11;
inline constexpr int rainRate = 9;         // Marshall-Palmer
inline constexpr int junctionRadius = 12;  // hybrid: the R-MIN entered; field 1 holds 0
}  // namespace field

class ParamTable {
public:
    // row in 1..paramRows, field in 1..paramFields (checked by assertion).
    const std::string& paramText(int row, int field) const;
    float paramValue(int row, int field) const;
    // Stores the value and the text, cut to its first 12 characters.
    void storeParam(int row, int field, float value, std::string_view text);

private:
    struct Field {
        std::string text;
        float value = 0.0f;
    };
    static std::size_t index(int row, int field);
    std::array<Field, paramRows * paramFields> fields_{};
};

// The value a default text stands for: textToReal of the text; if that fails at position p,
// textToReal of its first p - 1 characters (which drops trailing blanks); if that fails too, 0.
float tableValueOfText(std::string_view text);

// Fills every field with its default text, right-padded with blanks to 12 characters (row 10's
// texts stay empty), and every value with tableValueOfText of that text, in row and field order.
void loadDefaultTable(ParamTable& table);

// The stored text forms: a real as valueText10 (" 1.000E+00"), an integer field (NHALV, counts)
// as its decimal form right-aligned in 2 characters (" 5", "12", "100").
std::string realStoredText(float value);
std::string integerStoredText(int value);

}  // namespace lumora
