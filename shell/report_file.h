#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::shell {

enum class FileStatus {
    ok,      // done, completely
    failed,  // nothing changed; `reason` holds the system's explanation
};

struct FileResult {
    FileStatus status = FileStatus::ok;
    std::string reason;
};

// The report file that the runs append to, from start-up to the end of the program. Its full
// path is fixed when it is made, and the program holds an exclusive lock on it all the time, so
// two copies of the program started in one folder never write into the same file: a copy that
// finds "lumora.tmp" taken uses "lumora-2.tmp" (or -3, ...). Destroying the object removes the
// file.
class ReportFile {
public:
    struct Opening {
        std::unique_ptr<ReportFile> file;               // nullptr when no report file could be made
        std::filesystem::path path;                     // the report file, or the one that failed
        std::string reason;                             // why it failed
        std::optional<std::filesystem::path> recovered; // where an earlier report was kept aside
    };

    // Makes an empty report file in `folder`. A non-empty file of the same name that no running
    // program holds was left by one that ended abnormally: it is renamed to "<name>.recovered"
    // (or "<name>.recovered-2", ...) rather than emptied.
    static Opening open(const std::filesystem::path& folder);

    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile();

    const std::filesystem::path& path() const { return path_; }
    // Whether `other` names this very file.
    bool isSameFile(const std::filesystem::path& other) const;

    // Adds text at the end.
    FileResult append(std::string_view text);

    // Writes everything the report holds into the new file `target` (which must not exist),
    // flushed to disk and closed, and only then empties the report. On failure the target is
    // removed again and the report keeps its text.
    FileResult saveAs(const std::filesystem::path& target);

private:
    ReportFile(int descriptor, std::filesystem::path path) : descriptor_(descriptor), path_(std::move(path)) {}
    FileResult copyTo(int target) const;

    int descriptor_;
    std::filesystem::path path_;
};

}  // namespace lumora::shell
