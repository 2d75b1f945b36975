#pragma once

// lumora-batch as a child process, its standard output and error in files.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumora::batch::test {

struct Finished {
    int status = -1;  // the exit status, or 128 + the signal that ended the process
    std::string out;
    std::string err;
};

// Runs lumora-batch with `arguments` in the current folder. `whileRunning` is called once the
// process has started, with its id and the file its standard error goes to.
Finished runBatchProgram(const std::vector<std::string>& arguments,
                         const std::function<void(pid_t, const std::filesystem::path&)>& whileRunning = {});

std::string contentsOf(const std::filesystem::path& file);
void writeFileForTest(const std::filesystem::path& file, const std::string& text);

}  // namespace lumora::batch::test
