#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::platform {

enum class ProfileStatus {
    Written,  // the key holds the new value on disk
    Failed,   // nothing was changed: the folder or file could not be written, or the key or value
              // would not fit a line of the file (a line break, or "=" or "[" in the key)
};

// Settings files of the section/key kind. Sections and keys match regardless of case; a value
// is read without the blanks around it and cut to `maxLength` characters. The default is
// returned (cut likewise) when the file, the section or the key is missing; a key that is
// present but empty reads as "".
class Profiles {
public:
    virtual ~Profiles() = default;
    // A private settings file; a name without a folder lies in the program's settings folder.
    virtual std::string readPrivate(std::string_view file, std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxLength) const = 0;
    virtual ProfileStatus writePrivate(std::string_view file, std::string_view section, std::string_view key,
                                       std::string_view value) = 0;
    // The system profile, which describes the printer: section "windows", key "device".
    virtual std::string readSystem(std::string_view section, std::string_view key, std::string_view defaultValue,
                                   std::size_t maxLength) const = 0;
};

}  // namespace lumora::platform
