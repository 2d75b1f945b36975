#pragma once

#include <QPixmap>

#include "platform/resource.h"

namespace lumora::platform::qt {

QPixmap pixmapOf(const IconTemplate& icon);

}  // namespace lumora::platform::qt
