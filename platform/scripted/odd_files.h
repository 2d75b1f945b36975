#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>

namespace lumora::platform::scripted {

// Things other than a settings file that can stand under a settings file's name.
enum class OddFile {
    Folder,         // a directory
    Pipe,           // a named pipe without a writer: an open for reading waits for one
    EndlessDevice,  // a symbolic link to /dev/zero, which never ends
    LargeRandom,    // 10 MB of random bytes
};
inline constexpr OddFile oddFiles[] = {OddFile::Folder, OddFile::Pipe, OddFile::EndlessDevice, OddFile::LargeRandom};

std::string_view nameOf(OddFile kind);
// Makes `path` (which must not exist; its folder must) the thing `kind` names.
void makeOddFile(const std::filesystem::path& path, OddFile kind);
// Whether `path` is still exactly what makeOddFile made of it.
bool isOddFile(const std::filesystem::path& path, OddFile kind);

// Opens the pipe at `path` for writing and closes it again, which lets a reader waiting on it
// go on (to the end of the file); does nothing when nobody waits.
void releasePipe(const std::filesystem::path& path);

// What `call` returns, or nothing when it has not returned within `limit`: a call that waits on
// the pipe `odd` stands for is then released, so that the test ends instead of hanging.
template <typename Call>
auto returnsWithin(Call call, const std::filesystem::path& odd, std::chrono::milliseconds limit)
    -> std::optional<decltype(call())> {
    auto running = std::async(std::launch::async, std::move(call));
    if (running.wait_for(limit) == std::future_status::ready) return running.get();
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) releasePipe(odd);
    running.wait();
    return std::nullopt;
}

}  // namespace lumora::platform::scripted
