#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of a section/key settings file:
//   [section]
//   key=value
// Lines of other shapes are kept as they stand and otherwise ignored.
namespace lumora::platform::profile_text {

// The value of `key` in `section` without the blanks around it, or nothing when either is
// missing. The first matching section and key count.
std::optional<std::string> findValue(std::string_view content, std::string_view section, std::string_view key);

// `content` with `key` of `section` set to `value`: the key's line replaced, or a new line added
// after the section's last entry, or a new section at the end. Every other line stays as it was.
std::string withValue(std::string_view content, std::string_view section, std::string_view key, std::string_view value);

// Whether a section, key and value can be written without changing the file's other entries and
// be read back: no line breaks, no blanks around the section or key.
bool writable(std::string_view section, std::string_view key, std::string_view value);

}  // namespace lumora::platform::profile_text
