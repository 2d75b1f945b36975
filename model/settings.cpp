#include "model/settings.h"

#include "model/number_text.h"

namespace lumora {

std::string settingText(std::int16_t value) { return integerText(value, 3); }

}  // namespace lumora
