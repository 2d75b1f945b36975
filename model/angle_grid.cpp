#include "model/angle_grid.h"

#include <algorithm>
#include <cmath>

namespace lumora {

void buildAngleGrid(AngularArrays& angles, std::int16_t NANG) {
    if (NANG <= 0) return;
    const int count = std::min<int>(NANG, maxAngles);
    angles.angleStep = NANG >= 2 ? static_cast<float>(180.0 / (NANG - 1)) : 0.0f;
    for (int j = 1; j <= count; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        angles.thetaDegrees[i] = static_cast<float>((j - 1) * static_cast<double>(angles.angleStep));
        angles.MU[i] = static_cast<float>(std::cos(angles.thetaDegrees[i] * degreesToRadians));
        angles.PFN[i] = 0.0f;
    }
}

}  // namespace lumora
