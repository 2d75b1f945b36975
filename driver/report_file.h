#pragma once

// The report file as the run driver sees it: an already open file that text is appended to. Its
// creation, renaming after a save and deletion at the end belong to the main window.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumora {

class ReportFile {
public:
    virtual ~ReportFile() = default;
    // Appends the bytes at the end of the file, all of them or, on failure, as many as the system
    // took. Returns the system's reason for a failure (never an empty text), nothing on success.
    virtual std::optional<std::string> append(std::string_view bytes) = 0;
    // The file's full path, as a message names it.
    virtual const std::string& path() const = 0;
};

// A report that stays in memory, for programs that keep no report file on disk (the batch
// program, the run benchmark): appending never fails.
class ReportInMemory final : public ReportFile {
public:
    explicit ReportInMemory(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> append(std::string_view text) override {
        bytes += text;
        return std::nullopt;
    }
    const std::string& path() const override { return path_; }

    std::string bytes;

private:
    std::string path_;
};

// Writes the report line by line: each line and its CR LF in one append, checked at once. After
// the first failure nothing more is written, so the file never holds a line that follows a lost
// one; the failure is kept for the caller, who must not go on as if the report were complete.
class ReportWriter {
public:
    explicit ReportWriter(ReportFile& file) : file_(file) {}

    // Appends `text` and CR LF (0x0D 0x0A). The text is 8-bit and written as it stands.
    void line(std::string_view text);

    bool failed() const { return failure_.has_value(); }
    // The system's reason for the first failure; empty while none.
    std::string reason() const { return failure_.value_or(std::string()); }
    const std::string& path() const { return file_.path(); }

private:
    ReportFile& file_;
    std::optional<std::string> failure_;
    std::string buffer_;
};

}  // namespace lumora
