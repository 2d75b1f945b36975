#include "shell/report_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "shell/messages.h"

namespace lumora::shell {
namespace {

namespace fs = std::filesystem;

constexpr int maxCopies = 99;       // lumora.tmp, lumora-2.tmp, ... lumora-99.tmp
constexpr int attemptsPerName = 4;  // a name is tried again after a left-over was moved away

std::string systemReason(int error) { return std::generic_category().message(error); }
FileResult failure(int error) { return {FileStatus::failed, systemReason(error)}; }

fs::path reportNameFor(int copy) {
    if (copy == 1) return fs::path(reportFileName);
    fs::path name(reportFileName);
    return name.stem().string() + "-" + std::to_string(copy) + name.extension().string();
}

// The first name of "<report>.recovered", "<report>.recovered-2", ... that is free.
fs::path recoveredNameFor(const fs::path& report) {
    const std::string base = report.string() + ".recovered";
    std::error_code error;
    if (!fs::exists(fs::symlink_status(base, error))) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
    }
}

// Whether the open file is still the one `path` names: a program that ends removes its report
// file while it holds the lock, so a file locked after that is no longer in the folder.
bool names(int descriptor, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

FileResult writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failure(errno);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

enum class Claim {
    taken,     // the file is ours, locked and empty
    busy,      // another running program holds it
    tryAgain,  // it was moved away or replaced meanwhile; the name is free to try again
    failed,    // the system refused
};

struct ClaimResult {
    Claim claim = Claim::failed;
    int descriptor = -1;
    int error = 0;
};

// Opens and locks `path`, moving a left-over report aside.
ClaimResult claim(const fs::path& path, std::optional<fs::path>& recovered) {
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (descriptor < 0) return {Claim::failed, -1, errno};
    auto give = [descriptor](Claim claim, int error = 0) {
        ::close(descriptor);
        return ClaimResult{claim, -1, error};
    };
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? give(Claim::busy) : give(Claim::failed, errno);
    if (!names(descriptor, path)) return give(Claim::tryAgain);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return give(Claim::failed, errno);
    if (status.st_size == 0) return {Claim::taken, descriptor, 0};
    fs::path kept = recoveredNameFor(path);
    if (::rename(path.c_str(), kept.c_str()) != 0) return give(Claim::failed, errno);
    recovered = kept;
    return give(Claim::tryAgain);
}

}  // namespace

ReportFileOnDisk::Opening ReportFileOnDisk::open(const fs::path& folder) {
    Opening opening;
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error).lexically_normal();
    if (error) {
        opening.path = folder / reportFileName;
        opening.reason = error.message();
        return opening;
    }
    for (int copy = 1; copy <= maxCopies; ++copy) {
        opening.path = absolute / reportNameFor(copy);
        for (int attempt = 0; attempt < attemptsPerName; ++attempt) {
            ClaimResult result = claim(opening.path, opening.recovered);
            if (result.claim == Claim::taken) {
                opening.file.reset(new ReportFileOnDisk(result.descriptor, opening.path));
                return opening;
            }
            if (result.claim == Claim::failed) {
                opening.reason = systemReason(result.error);
                return opening;
            }
            if (result.claim == Claim::busy) break;
        }
    }
    opening.path = absolute / reportFileName;
    opening.reason = "every report file name in this folder is in use by another running Lumora";
    return opening;
}

ReportFileOnDisk::~ReportFileOnDisk() {
    // Removed while still locked, so no other program can take the file in between.
    if (!keepOnDisk_ && names(descriptor_, path_)) ::unlink(path_.c_str());
    ::close(descriptor_);
}

bool ReportFileOnDisk::isSameFile(const fs::path& other) const { return names(descriptor_, other); }

std::optional<std::string> ReportFileOnDisk::append(std::string_view text) {
    FileResult result = writeAll(descriptor_, text);
    if (result.status == FileStatus::ok) return std::nullopt;
    return result.reason;
}

ReportFileOnDisk::PresenceCheck ReportFileOnDisk::keepOnItsPath() {
    if (names(descriptor_, path_)) {
        missingTold_ = false;
        return {};
    }
    std::string reason = remake();
    if (reason.empty()) {
        missingTold_ = false;
        return {Presence::recreated, {}};
    }
    const Presence presence = missingTold_ ? Presence::stillMissing : Presence::missing;
    missingTold_ = true;
    return {presence, std::move(reason)};
}

std::string ReportFileOnDisk::remake() {
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    if (error) return error.message();
    const int made = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (made < 0) return systemReason(errno);
    const FileResult copied = ::flock(made, LOCK_EX | LOCK_NB) == 0 ? copyTo(made) : failure(errno);
    if (copied.status != FileStatus::ok) {
        ::unlink(path_.c_str());
        ::close(made);
        return copied.reason;
    }
    ::close(descriptor_);
    descriptor_ = made;
    return {};
}

FileResult ReportFileOnDisk::copyTo(int target) const {
    std::array<char, 65536> buffer{};
    off_t offset = 0;
    for (;;) {
        ssize_t got = ::pread(descriptor_, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failure(errno);
        if (got == 0) break;
        if (auto written = writeAll(target, {buffer.data(), static_cast<std::size_t>(got)});
            written.status != FileStatus::ok)
            return written;
        offset += got;
    }
    return {};
}

FileResult ReportFileOnDisk::saveAs(const fs::path& target, SaveTarget kind) {
    FileResult result = writeFile(target, kind, [this](int out) { return copyTo(out); });
    if (result.status == FileStatus::ok && ::ftruncate(descriptor_, 0) != 0) {
        result = failure(errno);
        // A replaced file is complete and stays; a new one goes again.
        if (kind == SaveTarget::newFile) ::unlink(target.c_str());
    }
    return result;
}

FileResult writeFile(const fs::path& target, SaveTarget kind, const std::function<FileResult(int descriptor)>& fill) {
    const bool replacing = kind == SaveTarget::replaceExisting;
    fs::path written = target;
    int out = -1;
    if (replacing) {
        // In the target's own folder, so that the rename stays on one file system.
        std::string name = (target.parent_path() / ".lumora-save-XXXXXX").string();
        out = ::mkostemp(name.data(), O_CLOEXEC);
        written = name;
        struct stat old {};
        if (out >= 0 && ::stat(target.c_str(), &old) == 0) ::fchmod(out, old.st_mode & 07777);
    } else {
        out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (out < 0) return failure(errno);
    FileResult result = fill(out);
    if (result.status == FileStatus::ok && ::fsync(out) != 0) result = failure(errno);
    if (::close(out) != 0 && result.status == FileStatus::ok) result = failure(errno);
    if (result.status == FileStatus::ok && replacing && ::rename(written.c_str(), target.c_str()) != 0)
        result = failure(errno);
    if (result.status != FileStatus::ok) ::unlink(written.c_str());
    return result;
}

FileResult writeFile(const fs::path& target, SaveTarget kind, std::string_view bytes) {
    return writeFile(target, kind, [bytes](int out) { return writeAll(out, bytes); });
}

}  // namespace lumora::shell
