#include "input/edit_reading.h"

#include <algorithm>

#include "model/model_table.h"
#include "model/text_to_number.h"
#include "resources/layout.h"

namespace lumora {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A conversion that stopped at a digit, or ran to the end of a text ending in one, stopped on
// the size of the number (an exponent, an integer or a real beyond its range), not on its form.
ReadFault faultOf(std::string_view text, int errorPosition) {
    const auto stop = static_cast<std::size_t>(errorPosition - 1);
    const bool onDigit = stop < text.size() ? isDigit(text[stop]) : !text.empty() && isDigit(text.back());
    return onDigit ? ReadFault::outOfRange : ReadFault::notANumber;
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

EditReal EditReader::real(platform::ControlId id, std::string_view name) {
    if (!dialog_.has(id)) return {0.0f, realStoredText(0.0f)};
    const std::string typed = dialog_.text(id, resources::layout::editTextLength);
    if (shown_) {
        const auto shown = shown_->find(id);
        if (shown != shown_->end() && shown->second.text == typed)
            return {shown->second.value, realStoredText(shown->second.value)};
    }
    const std::string number = withoutBlanks(typed);
    const RealConversion read = textToReal(number);
    if (read.errorPosition != 0) {
        remember(id, typed, name, false, faultOf(number, read.errorPosition));
        return {0.0f, realStoredText(0.0f)};
    }
    // The stored form rounds to four digits: just below the largest float it rounds beyond it,
    // and a value whose form cannot be read again could not be entered again either.
    std::string text = realStoredText(read.value);
    if (textToReal(text).errorPosition != 0) {
        remember(id, typed, name, false, ReadFault::outOfRange);
        return {0.0f, realStoredText(0.0f)};
    }
    return {read.value, std::move(text)};
}

std::int16_t EditReader::integer(platform::ControlId id, std::string_view name) {
    if (!dialog_.has(id)) return 0;
    const std::string typed = dialog_.text(id, resources::layout::editTextLength);
    const std::string number = withoutBlanks(typed);
    const IntConversion read = textToInt(number);
    if (read.errorPosition != 0) remember(id, typed, name, true, faultOf(number, read.errorPosition));
    return read.value;
}

void EditReader::remember(platform::ControlId id, const std::string& typed, std::string_view name, bool wholeNumber,
                          ReadFault fault) {
    if (!first_) first_ = Unreadable{id, trimmed(typed), name, wholeNumber, fault};
}

bool EditReader::allRead(const MessageOwner& owner) const {
    if (!first_) return true;
    owner.show(messages::unreadableNumber,
               unreadableText(first_->typed, first_->name, first_->wholeNumber, first_->fault));
    dialog_.selectField(first_->id);
    return false;
}

}  // namespace lumora
