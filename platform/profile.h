#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::platform {

enum class ProfileStatus {
    Written,  // the key holds the new value on disk
    Failed,   // nothing was changed: the folder or file could not be written, or the key or value
              // would not fit a line of the file (a line break, or "=" or "[" in the key, or blanks
              // around the section or key), or the file there cannot be read, or the write would
              // take it past maxProfileBytes
};

// What is on disk under a settings file's name.
enum class ProfileFile {
    Absent,      // no such file: every key reads as its default
    Readable,    // a regular file of at most maxProfileBytes, read whole
    Unreadable,  // a folder, a pipe, a device, a file larger than maxProfileBytes, or a failed read:
                 // every key reads as its default and no write replaces it
};

// A settings file is a few lines; anything larger is not one of ours.
inline constexpr std::size_t maxProfileBytes = std::size_t{1} << 20;

// Settings files of the section/key kind. Sections and keys match regardless of case; a value
// is read without the blanks around it and cut to `maxLength` characters. The default is
// returned (cut likewise) when the file, the section or the key is missing or the file cannot
// be read; a key that is present but empty reads as "". Reading never blocks on a pipe and
// never throws.
class Profiles {
public:
    virtual ~Profiles() = default;
    // A private settings file; a name without a folder lies in the program's settings folder.
    virtual std::string readPrivate(std::string_view file, std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxLength) const = 0;
    // Whether a private settings file is there to be read, so that an unreadable one can be told
    // from a missing one.
    virtual ProfileFile privateFile(std::string_view file) const = 0;
    virtual ProfileStatus writePrivate(std::string_view file, std::string_view section, std::string_view key,
                                       std::string_view value) = 0;
    // The system profile, which describes the printer: section "windows", key "device". One
    // that cannot be read holds no entries.
    virtual std::string readSystem(std::string_view section, std::string_view key, std::string_view defaultValue,
                                   std::size_t maxLength) const = 0;
};

}  // namespace lumora::platform
