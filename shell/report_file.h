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

enum class SaveTarget {
    newFile,          // the name is free
    replaceExisting,  // a file of that name is there and the user agreed to replace it
};

struct FileResult {
    FileStatus status = FileStatus::ok;
    std::string reason;
};

// Writes the file `target` by `fill` (given the file's descriptor), flushed to disk and closed. A
// new file is made under its name (which must be free); an existing one is replaced by a file
// written beside it first, with its permissions, and renamed over it once complete. On failure
// whatever was written is removed and an existing file stays as it was.
FileResult writeFile(const std::filesystem::path& target, SaveTarget kind,
                     const std::function<FileResult(int descriptor)>& fill);
// The same with `bytes` as the whole content.
FileResult writeFile(const std::filesystem::path& target, SaveTarget kind, std::string_view bytes);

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

    enum class Presence {
        onDisk,        // the path still names the open file
        recreated,     // it did not: the folder and the file were made again and hold the report
        missing,       // it did not, and the file cannot be made again (`reason` says why); the
                       // report goes on in the open file, which Save still reads
        stillMissing,  // as missing, which an earlier check already returned
    };
    struct PresenceCheck {
        Presence presence = Presence::onDisk;
        std::string reason;
    };
    // Before each run: when the file or its folder was removed meanwhile, makes them again
    // under the same path, locked, writes everything the report holds into the new file and
    // goes on with it. A file that another program made under that name is left alone.
    PresenceCheck keepOnItsPath();

    // Adds text at the end; the system's reason when it fails.
    std::optional<std::string> append(std::string_view text) override;

    // Writes everything the report holds into `target`, flushed to disk and closed, and only
    // then empties the report. A new target must not exist; on failure it is removed again. An
    // existing target is replaced by a file written beside it first and renamed over it once
    // complete, with the old file's permissions, so a failed write leaves the old file as it
    // was. On failure the report keeps its text.
    FileResult saveAs(const std::filesystem::path& target, SaveTarget kind);

private:
    ReportFileOnDisk(int descriptor, std::filesystem::path path)
        : descriptor_(descriptor), path_(std::move(path)), pathText_(path_.string()) {}
    FileResult copyTo(int target) const;
    // Makes the folder and the file again and moves the report into it: empty, or the
    // system's reason why it could not.
    std::string remake();

    int descriptor_;
    std::filesystem::path path_;
    std::string pathText_;
    bool keepOnDisk_ = false;
    bool missingTold_ = false;
};

}  // namespace lumora::shell
