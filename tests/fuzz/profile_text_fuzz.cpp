// The section/key text: a value written with withValue reads back with findValue, every other
// entry reads as before, and the file's lines stay as they were except the one written (or the
// one added, or the section added at the end).
//
// The input: section, key and value (each a string ended by a backslash and one more character,
// "\\" standing for a backslash), then the file's text. Its last byte, when even, writes an entry
// the file already names instead (chosen by the byte before it), so that replacing is exercised
// as much as adding.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/profile_text.h"
#include "profile_entries.h"

namespace {

using namespace lumora::fuzz;
namespace profile_text = lumora::platform::profile_text;

// The lines after writing: the key's line replaced by `entry`, `entry` inserted once, or the
// section's header and `entry` appended.
bool onlyTheEntryChanged(const std::vector<std::string>& before, const std::vector<std::string>& after,
                         const std::string& header, const std::string& entry) {
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    const auto sameFrom = [&](std::size_t b, std::size_t a) {
        return before.size() - b == after.size() - a && std::equal(before.begin() + b, before.end(), after.begin() + a);
    };
    if (after.size() == before.size()) {
        if (first == after.size()) return std::find(after.begin(), after.end(), entry) != after.end();
        return after[first] == entry && sameFrom(first + 1, first + 1);
    }
    if (after.size() == before.size() + 1) return after[first] == entry && sameFrom(first, first + 1);
    return after.size() == before.size() + 2 && first == before.size() && after[first] == header &&
           after[first + 1] == entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool existing = size > 0 && data[size - 1] % 2 == 0;
    const std::uint8_t pick = size > 1 ? data[size - 2] : 0;
    std::string section = input.ConsumeRandomLengthString(24);
    std::string key = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(24);
    const std::string content = input.ConsumeRemainingBytesAsString();

    const std::vector<Entry> entries = entriesOf(content);
    if (existing && !entries.empty()) {
        section = entries[pick % entries.size()].section;
        key = entries[pick % entries.size()].key;
    }
    if (!profile_text::writable(section, key, value)) return 0;

    const std::string written = profile_text::withValue(content, section, key, value);
    check(profile_text::findValue(written, section, key) == std::string(withoutBlanks(value, " \t")),
          "the written value does not read back");
    for (const Entry& other : entries) {
        if (sameName(other.section, section) && sameName(other.key, key)) continue;
        check(profile_text::findValue(written, other.section, other.key) ==
                  profile_text::findValue(content, other.section, other.key),
              "another entry changed");
    }
    check(onlyTheEntryChanged(linesOf(content), linesOf(written), "[" + section + "]", key + "=" + value),
          "lines besides the entry changed");
    return 0;
}
