#pragma once

#include <filesystem>

namespace lumora::platform::scripted {

// A fresh, empty folder under the system's temporary directory, removed with its contents
// when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Makes `folder` the current directory for as long as the object lives.
class CurrentFolderScope {
public:
    explicit CurrentFolderScope(const std::filesystem::path& folder);
    ~CurrentFolderScope();
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace lumora::platform::scripted
