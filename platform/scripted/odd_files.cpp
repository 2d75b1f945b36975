#include "platform/scripted/odd_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace lumora::platform::scripted {
namespace {

constexpr std::uintmax_t largeSize = 10'000'000;

void writeRandomBytes(const std::filesystem::path& path) {
    std::mt19937 random(17);
    std::string bytes(largeSize, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

std::string_view nameOf(OddFile kind) {
    switch (kind) {
        case OddFile::Folder: return "a folder";
        case OddFile::Pipe: return "a named pipe";
        case OddFile::EndlessDevice: return "a link to /dev/zero";
        case OddFile::LargeRandom: return "10 MB of random bytes";
    }
    return "?";
}

void makeOddFile(const std::filesystem::path& path, OddFile kind) {
    switch (kind) {
        case OddFile::Folder: std::filesystem::create_directory(path); break;
        case OddFile::Pipe:
            if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path.string());
            break;
        case OddFile::EndlessDevice: std::filesystem::create_symlink("/dev/zero", path); break;
        case OddFile::LargeRandom: writeRandomBytes(path); break;
    }
}

bool isOddFile(const std::filesystem::path& path, OddFile kind) {
    std::error_code error;
    switch (kind) {
        case OddFile::Folder: return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
        case OddFile::Pipe: return std::filesystem::is_fifo(std::filesystem::symlink_status(path, error));
        case OddFile::EndlessDevice:
            return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
                   std::filesystem::read_symlink(path, error) == "/dev/zero";
        case OddFile::LargeRandom:
            return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) &&
                   std::filesystem::file_size(path, error) == largeSize;
    }
    return false;
}

void releasePipe(const std::filesystem::path& path) {
    int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
}

}  // namespace lumora::platform::scripted
