#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/resource.h"
#include "resources/ids.h"

// Compile-time building blocks for the dialog resources. Every rectangle is in dialog units.
namespace lumora::resources::layout {

using platform::ControlId;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogRect;

inline constexpr int editHeight = 12;
// Every edit field takes as many characters as the program reads from it, so that the user
// sees all of what will be read.
inline constexpr std::size_t editTextLength = 14;
inline constexpr int buttonWidth = 40;
inline constexpr int buttonHeight = 14;
inline constexpr int buttonGap = 6;

template <std::size_t... N>
constexpr auto join(const std::array<ControlTemplate, N>&... parts) {
    std::array<ControlTemplate, (N + ...)> all{};
    auto out = all.begin();
    ((out = std::ranges::copy(parts, out).out), ...);
    return all;
}

constexpr std::array<ControlTemplate, 1> label(std::string_view text, DialogRect rect) {
    return {{{ControlKind::Text, platform::noControlId, text, rect}}};
}

constexpr std::array<ControlTemplate, 1> etchedLine(DialogRect rect) {
    return {{{ControlKind::EtchedLine, platform::noControlId, {}, rect}}};
}

constexpr std::array<ControlTemplate, 1> edit(ControlId id, DialogRect rect) {
    return {{{ControlKind::Edit, id, {}, rect, editTextLength}}};
}

constexpr std::array<ControlTemplate, 1> checkBox(ControlId id, std::string_view text, DialogRect rect) {
    return {{{ControlKind::CheckBox, id, text, rect}}};
}

// A labelled edit field.
struct Field {
    ControlId id;
    std::string_view label;
};

// Where a column of labelled edit fields puts its labels and fields.
struct Column {
    int labelX;
    int labelWidth;
    int editX;
    int editWidth;
    int labelHeight = 10;
    int labelOffset = 2;  // below the field's top, so one-line labels sit level with its text
};

// The field's label beside its edit field, both at row `y`.
constexpr std::array<ControlTemplate, 2> fieldRow(const Field& field, const Column& column, int y) {
    return join(label(field.label, {column.labelX, y + column.labelOffset, column.labelWidth, column.labelHeight}),
                edit(field.id, {column.editX, y, column.editWidth, editHeight}));
}

// One row per field, from `top` down by `pitch`.
template <std::size_t N>
constexpr std::array<ControlTemplate, 2 * N> fieldRows(const std::array<Field, N>& fields, const Column& column,
                                                       int top, int pitch) {
    std::array<ControlTemplate, 2 * N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        auto row = fieldRow(fields[i], column, top + static_cast<int>(i) * pitch);
        rows[2 * i] = row[0];
        rows[2 * i + 1] = row[1];
    }
    return rows;
}

// Push buttons side by side, centred in a dialog `dialogWidth` wide; the first is the default.
template <std::size_t N>
constexpr std::array<ControlTemplate, N> buttonRow(const std::array<Field, N>& buttons, int dialogWidth, int y) {
    constexpr int rowWidth = static_cast<int>(N) * buttonWidth + (static_cast<int>(N) - 1) * buttonGap;
    std::array<ControlTemplate, N> row{};
    for (std::size_t i = 0; i < N; ++i) {
        int x = (dialogWidth - rowWidth) / 2 + static_cast<int>(i) * (buttonWidth + buttonGap);
        row[i] = {i == 0 ? ControlKind::DefaultButton : ControlKind::Button,
                  buttons[i].id,
                  buttons[i].label,
                  {x, y, buttonWidth, buttonHeight}};
    }
    return row;
}

// Push buttons one above the other at `x`; the first is the default.
template <std::size_t N>
constexpr std::array<ControlTemplate, N> buttonColumn(const std::array<Field, N>& buttons, int x, int top, int pitch) {
    std::array<ControlTemplate, N> column{};
    for (std::size_t i = 0; i < N; ++i)
        column[i] = {i == 0 ? ControlKind::DefaultButton : ControlKind::Button,
                     buttons[i].id,
                     buttons[i].label,
                     {x, top + static_cast<int>(i) * pitch, buttonWidth, buttonHeight}};
    return column;
}

// Static lines of text, one below the other.
template <std::size_t N>
constexpr std::array<ControlTemplate, N> textLines(const std::array<std::string_view, N>& lines, int x, int top,
                                                   int width, int pitch) {
    std::array<ControlTemplate, N> texts{};
    for (std::size_t i = 0; i < N; ++i) texts[i] = label(lines[i], {x, top + static_cast<int>(i) * pitch, width, 8})[0];
    return texts;
}

inline constexpr Field okButton{control::ok, "&OK"};
inline constexpr Field cancelButton{control::cancel, "&Cancel"};
inline constexpr Field helpButton{control::help, "&Help!"};
inline constexpr std::array<Field, 3> okCancelHelp{okButton, cancelButton, helpButton};
inline constexpr std::array<Field, 2> okCancel{okButton, cancelButton};
inline constexpr std::array<Field, 1> okOnly{okButton};

}  // namespace lumora::resources::layout
