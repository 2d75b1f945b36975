#include "driver/report_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace lumora {

std::optional<std::string> DescriptorReportFile::append(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return std::string(std::strerror(errno));
        }
        if (written == 0) return std::string("nothing could be written");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

void ReportWriter::line(std::string_view text)
{
    if (failure_) return;
    buffer_.assign(text);
    buffer_ += "\r\n";
    failure_ = file_.append(buffer_);
    if (failure_ && failure_->empty()) failure_ = "unknown error";
}

}  // namespace lumora
