#pragma once

// How every dialog of the program reads a number from an edit field.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "input/messages.h"
#include "platform/dialog.h"

namespace lumora {

// A real read from an edit field, with the text an accepted OK stores for it.
struct EditReal {
    float value = 0.0f;
    std::string text;  // the stored text form of the value (realStoredText)
};

// What a dialog showed in its edit fields when it opened, with the value behind each text (a
// stored text has four digits; the value behind it may have more). Only the texts and values are
// used: an unchanged field stores its value with its stored text form like any other.
using ShownFields = std::map<platform::ControlId, EditReal>;

// Reads the edit fields of one OK and remembers the first whose text is no number. Each field is
// read as at most 14 characters (all a field takes) with every blank removed wherever it stands,
// so "1 000" reads as 1000 and leading and trailing blanks do not matter.
class EditReader {
public:
    explicit EditReader(platform::Dialog& dialog) : dialog_(dialog) {}
    // A real field whose text is still the one shown reads as the value behind it, so that OK on
    // an unchanged dialog reads the values accepted before, not their rounded texts.
    EditReader(platform::Dialog& dialog, const ShownFields& shown) : dialog_(dialog), shown_(&shown) {}

    // A text that does not convert completely, or a number whose stored text form would lie
    // beyond the 32-bit range, reads as 0 and is remembered; `name` names the field. A field the
    // dialog lacks reads as 0 and is no refusal.
    EditReal real(platform::ControlId id, std::string_view name);
    // Likewise for a 16-bit integer: "5.5" and a number outside -32768..32767 are remembered.
    std::int16_t integer(platform::ControlId id, std::string_view name);

    // True when every field read converted. Otherwise shows over `owner` the refusal naming the
    // first field that did not and its text, selects that field and returns false.
    bool allRead(const MessageOwner& owner) const;

private:
    struct Unreadable {
        platform::ControlId id;
        std::string typed;
        std::string_view name;
        bool wholeNumber;
        ReadFault fault;
    };
    void remember(platform::ControlId id, const std::string& typed, std::string_view name, bool wholeNumber,
                  ReadFault fault);

    platform::Dialog& dialog_;
    const ShownFields* shown_ = nullptr;
    std::optional<Unreadable> first_;
};

}  // namespace lumora
