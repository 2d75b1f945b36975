#include "input/settings.h"

namespace lumora {

bool readSettings(Settings& /*settings*/, PrintSettings& /*print*/) { return false; }

}  // namespace lumora
