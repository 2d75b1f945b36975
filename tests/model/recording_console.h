#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace lumora::testing {

// A console that keeps everything written to it.
class RecordingConsole : public platform::Console {
public:
    void write(std::string_view text) override
    {
        text_ += text;
        ++writes_;
    }
    const std::string& text() const { return text_; }
    int writes() const { return writes_; }

private:
    std::string text_;
    int writes_ = 0;
};

}  // namespace lumora::testing
