#include "expected_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace lumora::testing {
namespace {

// Half a unit of the last digit a text shows: what rounding to that text may have taken away.
double halfLastDigit(const std::string& text, bool exponentForm)
{
    if (!exponentForm) return 0.005;
    const double value = std::stod(text);
    if (value == 0.0) return 0.0;  // only an exact zero prints as zero
    const int exponent = std::stoi(text.substr(text.size() - 3));
    return 0.5 * std::pow(10.0, exponent - 3);
}

}  // namespace

ExpectedLine& ExpectedLine::text(std::string_view literal)
{
    parts_.emplace_back(std::string(literal));
    return *this;
}

ExpectedLine& ExpectedLine::value(double expected, double tolerance)
{
    parts_.emplace_back(Number{Number::Form::value10, expected, tolerance});
    return *this;
}

ExpectedLine& ExpectedLine::fixed(double expected, double tolerance)
{
    parts_.emplace_back(Number{Number::Form::fixed7, expected, tolerance});
    return *this;
}

std::string ExpectedLine::mismatch(std::string_view actual) const
{
    static const std::regex exponentText(R"([ -][0-9]\.[0-9]{3}E[+-][0-9]{2})");
    static const std::regex fixedText(R"( *-?[0-9]+\.[0-9]{2})");
    std::size_t at = 0;
    for (const auto& part : parts_) {
        if (const auto* literal = std::get_if<std::string>(&part)) {
            if (actual.substr(at, literal->size()) != *literal)
                return "column " + std::to_string(at + 1) + ": expected \"" + visible(*literal) + "\"";
            at += literal->size();
            continue;
        }
        const auto& number = std::get<Number>(part);
        const bool exponentForm = number.form == Number::Form::value10;
        const std::size_t width = exponentForm ? 10 : 7;
        const std::string field(actual.substr(at, width));
        if (field.size() != width || !std::regex_match(field, exponentForm ? exponentText : fixedText))
            return "column " + std::to_string(at + 1) + ": \"" + visible(field) + "\" is no number text of its form";
        const double shown = std::stod(field);
        const double allowed = number.tolerance + halfLastDigit(field, exponentForm) * (1.0 + 1e-9);
        if (std::fabs(shown - number.expected) > allowed) {
            char reference[64];
            std::snprintf(reference, sizeof reference, "%.7g", number.expected);
            return "column " + std::to_string(at + 1) + ": \"" + field + "\" where the reference is " + reference;
        }
        at += width;
    }
    if (at != actual.size()) return "the line is longer than " + std::to_string(at) + " characters";
    return {};
}

std::string ExpectedLine::describe() const
{
    std::string text;
    for (const auto& part : parts_) {
        if (const auto* literal = std::get_if<std::string>(&part))
            text += visible(*literal);
        else
            text += std::get<Number>(part).form == Number::Form::value10 ? "<value10>" : "<fixed7>";
    }
    return text;
}

std::vector<std::string> fileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "The report ends without CR LF: \"" << visible(bytes) << "\"";
            break;
        }
        const std::string_view line = bytes.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos)
            ADD_FAILURE() << "A stray line end in \"" << visible(line) << "\"";
        lines.emplace_back(line);
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

void expectLines(const std::vector<std::string>& actual, const ExpectedLines& expected, std::string_view what)
{
    const std::size_t common = std::min(actual.size(), expected.size());
    int reported = 0;
    for (std::size_t i = 0; i < common && reported < 12; ++i) {
        const std::string problem = expected[i].mismatch(actual[i]);
        if (problem.empty()) continue;
        ADD_FAILURE() << what << ", line " << i + 1 << ": " << problem << "\n  actual:   \"" << visible(actual[i])
                      << "\"\n  expected: \"" << expected[i].describe() << "\"";
        ++reported;
    }
    if (actual.size() != expected.size()) {
        ADD_FAILURE() << what << ": " << actual.size() << " lines where " << expected.size() << " were expected";
        for (std::size_t i = common; i < actual.size() && i < common + 3; ++i)
            ADD_FAILURE() << "  extra line " << i + 1 << ": \"" << visible(actual[i]) << "\"";
        for (std::size_t i = common; i < expected.size() && i < common + 3; ++i)
            ADD_FAILURE() << "  missing line " << i + 1 << ": \"" << expected[i].describe() << "\"";
    }
}

std::string visible(std::string_view text)
{
    std::string shown;
    for (char c : text) {
        switch (c) {
        case '\r': shown += "\\r"; break;
        case '\n': shown += "\\n"; break;
        case '\f': shown += "\\f"; break;
        case '\0': shown += "\\0"; break;
        default: shown += c;
        }
    }
    return shown;
}

}  // namespace lumora::testing
