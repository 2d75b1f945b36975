#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/report_file.h"

namespace lumora::shell {

enum class FileStatus {
    ok,      // done, completely
    failed,  // nothing changed; `reason` holds the system's explanation
};

struct FileResult {
    FileStatus status = FileStatus::ok;
    std::string reason;
};

// Makes the new file `target`, which must not exist, and fills it by `fill` (given the file's
// descriptor): flushed to disk and closed, or removed again when anything fails.
FileResult writeNewFile(const std::filesystem::path& target, const std::function<FileResult(int descriptor)>& fill);
// The same with `bytes` as the whole content.
FileResult writeNewFile(const std::filesystem::path& target, std::string_view bytes);

// The report file that the runs append to, from start-up to the end of the program. Its full
// path is fixed when it is made, and the program holds an exclusive lock on it all the time, so
// two copies of the program started in one folder never write into the same file: a copy that
// finds "lumora.tmp" taken uses "lumora-2.tmp" (or -3, ...). Destroying the object removes the
// file.
class ReportFileOnDisk final : public ReportFile {
public:
    struct Opening {
        std::unique_ptr<ReportFileOnDisk> file;          // nullptr when no report file could be made
        std::filesystem::path path;                      // the report file, or the one that failed
        std::string reason;                              // why it failed
        std::optional<std::filesystem::path> recovered;  // where an earlier report was kept aside
    };

    // Makes an empty report file in `folder`. A non-empty file of the same name that no running
    // program holds was left by one that ended abnormally: it is renamed to "<name>.recovered"
    // (or "<name>.recovered-2", ...) rather than emptied.
    static Opening open(const std::filesystem::path& folder);

    ReportFileOnDisk(const ReportFileOnDisk&) = delete;
    ReportFileOnDisk& operator=(const ReportFileOnDisk&) = delete;
    ~ReportFileOnDisk() override;

    const std::string& path() const override { return pathText_; }
    // The file stays on disk when this object goes: after a failed write it holds everything
    // the runs managed to write.
    void keepOnDisk() { keepOnDisk_ = true; }

    // Whether `other` names this very file.
    bool isSameFile(const std::filesystem::path& other) const;

    // Adds text at the end; the system's reason when it fails.
    std::optional<std::string> append(std::string_view text) override;

    // Writes everything the report holds into the new file `target` (which must not exist),
    // flushed to disk and closed, and only then empties the report. On failure the target is
    // removed again and the report keeps its text.
    FileResult saveAs(const std::filesystem::path& target);

private:
    ReportFileOnDisk(int descriptor, std::filesystem::path path)
        : descriptor_(descriptor), path_(std::move(path)), pathText_(path_.string()) {}
    FileResult copyTo(int target) const;

    int descriptor_;
    std::filesystem::path path_;
    std::string pathText_;
    bool keepOnDisk_ = false;
};

}  // namespace lumora::shell
