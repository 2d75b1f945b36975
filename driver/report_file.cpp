#include "driver/report_file.h"

namespace lumora {

void ReportWriter::line(std::string_view text) {
    if (failure_) return;
    buffer_.assign(text);
    buffer_ += "\r\n";
    failure_ = file_.append(buffer_);
    if (failure_ && failure_->empty()) failure_ = "unknown error";
}

}  // namespace lumora
