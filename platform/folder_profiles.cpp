#include "platform/folder_profiles.h"

#include <fstream>
#include <iterator>

#include "platform/names.h"
#include "platform/profile_text.h"

namespace lumora::platform {
namespace {

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string cut(std::string_view value, std::size_t maxLength) { return std::string(value.substr(0, maxLength)); }

// Writes beside the file and renames over it, so a failed write leaves the old file whole.
bool replaceWhole(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    auto fresh = path;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            std::filesystem::remove(fresh, error);
            return false;
        }
    }
    std::filesystem::rename(fresh, path, error);
    if (error) std::filesystem::remove(fresh, error);
    return !error;
}

}  // namespace

FolderProfiles::FolderProfiles(std::filesystem::path folder, SystemFallback fallback)
    : folder_(std::move(folder)), fallback_(std::move(fallback)) {}

FolderProfiles::SystemFallback FolderProfiles::printerFallback(std::function<std::string()> describe) {
    return
        [describe = std::move(describe)](std::string_view section, std::string_view key) -> std::optional<std::string> {
            if (equalIgnoringCase(section, "windows") && equalIgnoringCase(key, "device")) return describe();
            return std::nullopt;
        };
}

std::filesystem::path FolderProfiles::pathOf(std::string_view file) const {
    std::filesystem::path name(file);
    return name.has_parent_path() ? name : folder_ / name;
}

std::string FolderProfiles::readPrivate(std::string_view file, std::string_view section, std::string_view key,
                                        std::string_view defaultValue, std::size_t maxLength) const {
    auto content = readWhole(pathOf(file));
    auto value = content ? profile_text::findValue(*content, section, key) : std::nullopt;
    return cut(value ? *value : std::string(defaultValue), maxLength);
}

ProfileStatus FolderProfiles::writePrivate(std::string_view file, std::string_view section, std::string_view key,
                                           std::string_view value) {
    if (!profile_text::writable(section, key, value)) return ProfileStatus::Failed;
    auto path = pathOf(file);
    std::error_code error;
    bool present = std::filesystem::exists(path, error);
    auto content = present ? readWhole(path) : std::optional<std::string>("");
    if (!content) return ProfileStatus::Failed;  // there, but unreadable: rewriting would lose it
    return replaceWhole(path, profile_text::withValue(*content, section, key, value)) ? ProfileStatus::Written
                                                                                      : ProfileStatus::Failed;
}

std::string FolderProfiles::readSystem(std::string_view section, std::string_view key, std::string_view defaultValue,
                                       std::size_t maxLength) const {
    auto content = readWhole(folder_ / systemProfileName);
    auto value = content ? profile_text::findValue(*content, section, key) : std::nullopt;
    if (!value && fallback_) value = fallback_(section, key);
    return cut(value ? *value : std::string(defaultValue), maxLength);
}

}  // namespace lumora::platform
