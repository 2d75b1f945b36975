#include "platform/folder_profiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>

#include "platform/names.h"
#include "platform/profile_text.h"

namespace lumora::platform {
namespace {

struct FileText {
    ProfileFile state = ProfileFile::Absent;
    std::string content;  // the whole file when Readable
};

// Closes the descriptor it holds when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool regularAndSmall(const struct stat& status) {
    return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= maxProfileBytes;
}

// The whole file, read only when it is a regular file within the size limit. The name is looked
// at before it is opened, so that a pipe or a device is never opened; the open itself does not
// wait (in case the name was swapped for a pipe meanwhile), and what was opened is looked at
// again before it is read.
FileText readWhole(const std::filesystem::path& path) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? ProfileFile::Absent : ProfileFile::Unreadable, {}};
    if (!regularAndSmall(named)) return {ProfileFile::Unreadable, {}};
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !regularAndSmall(opened)) return {ProfileFile::Unreadable, {}};
    FileText text{ProfileFile::Readable, {}};
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {ProfileFile::Unreadable, {}};
        if (got == 0) return text;
        text.content.append(buffer, static_cast<std::size_t>(got));
        if (text.content.size() > maxProfileBytes) return {ProfileFile::Unreadable, {}};  // grew while read
    }
}

// The value of a key, or nothing when the file is absent or unreadable or lacks the entry.
std::optional<std::string> valueIn(const FileText& file, std::string_view section, std::string_view key) {
    if (file.state != ProfileFile::Readable) return std::nullopt;
    return profile_text::findValue(file.content, section, key);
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
    auto value = valueIn(readWhole(pathOf(file)), section, key);
    return cut(value ? *value : std::string(defaultValue), maxLength);
}

ProfileFile FolderProfiles::privateFile(std::string_view file) const { return readWhole(pathOf(file)).state; }

ProfileStatus FolderProfiles::writePrivate(std::string_view file, std::string_view section, std::string_view key,
                                           std::string_view value) {
    if (!profile_text::writable(section, key, value)) return ProfileStatus::Failed;
    auto path = pathOf(file);
    FileText old = readWhole(path);
    if (old.state == ProfileFile::Unreadable) return ProfileStatus::Failed;  // rewriting would lose it
    std::string content = profile_text::withValue(old.content, section, key, value);
    // A file past the size limit could not be read back, so every later start and save would fail.
    if (content.size() > maxProfileBytes) return ProfileStatus::Failed;
    return replaceWhole(path, content) ? ProfileStatus::Written : ProfileStatus::Failed;
}

std::string FolderProfiles::readSystem(std::string_view section, std::string_view key, std::string_view defaultValue,
                                       std::size_t maxLength) const {
    auto value = valueIn(readWhole(folder_ / systemProfileName), section, key);
    if (!value && fallback_) value = fallback_(section, key);
    return cut(value ? *value : std::string(defaultValue), maxLength);
}

}  // namespace lumora::platform
