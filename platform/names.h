#pragma once

#include <string_view>

namespace lumora::platform {

// Resource names, profile sections and keys compare without regard to the case of ASCII letters.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lumora::platform
