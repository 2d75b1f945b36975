#pragma once

// Expected report lines written out from the layouts: literal bytes, and number fields whose
// values the tests take from an independent reference. A number field accepts exactly the texts
// that rounding a value within `tolerance` of the reference could give, so a line is byte-exact
// unless the reference lies within the tolerance of a rounding boundary of the last digit.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumora::testing {

class ExpectedLine {
public:
    ExpectedLine() = default;
    ExpectedLine(std::string literal) { parts_.emplace_back(std::move(literal)); }  // NOLINT: implicit
    ExpectedLine(const char* literal) : ExpectedLine(std::string(literal)) {}       // NOLINT: implicit

    // Literal bytes.
    ExpectedLine& text(std::string_view literal);
    // A 10-character exponent text (blank or "-", digit, ".", three digits, "E", sign, two digits).
    ExpectedLine& value(double expected, double tolerance);
    // Fixed point, two decimals, right-aligned in 7 characters.
    ExpectedLine& fixed(double expected, double tolerance);

    // Empty when `actual` matches, otherwise a description of the first difference.
    std::string mismatch(std::string_view actual) const;
    std::string describe() const;

private:
    struct Number {
        enum class Form { value10, fixed7 } form;
        double expected;
        double tolerance;
    };
    std::vector<std::variant<std::string, Number>> parts_;
};

using ExpectedLines = std::vector<ExpectedLine>;

// The lines of a report file: every line must end with CR LF, and no line holds another CR or LF.
// Fails the running test on a stray line end.
std::vector<std::string> fileLines(std::string_view bytes);

// Fails the running test, naming each line that differs, unless the lines match one to one.
void expectLines(const std::vector<std::string>& actual, const ExpectedLines& expected, std::string_view what);

// Shows control characters and NUL visibly, for failure messages.
std::string visible(std::string_view text);

}  // namespace lumora::testing
