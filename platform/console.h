#pragma once

#include <string_view>

namespace lumora::platform {

// The run-time's plain text console: a window of its own, opened on the first write.
class Console {
public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
};

}  // namespace lumora::platform
