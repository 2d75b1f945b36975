#pragma once

#include "platform/resource.h"

namespace lumora::resources {

// Every menu, dialog and icon of the program.
const platform::ResourceCatalog& catalog();

}  // namespace lumora::resources
