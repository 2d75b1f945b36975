#include "model/gamma_function.h"

#include <string>

#include "model/number_text.h"

namespace lumora {

float gammaFunction(float x, platform::Console& console) {
    if (!(x >= 0.0f && x <= 34.0f)) {
        std::string message = " *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X ";
        message += fixedText(x, 10, 3);
        message += "\n\r IS EITHER OUTSIDE COMPUTER LIMITS\n\r OR NEGATIVE!\r\n";
        console.write(message);
        return 0.0f;
    }
    // Every intermediate is a 32-bit value, as the algorithm fixes.
    float product = 1.0f;
    int n = static_cast<int>(x + 1.0e-5f);  // truncation toward zero
    float f = x - static_cast<float>(n);
    if (f < 0.0001f) {
        n = n - 1;
        f = 1.0f;
    }
    n = n - 1;
    for (int i = 1; i <= n; ++i) product = product * (static_cast<float>(i) + f);

    const float f2 = f * f;
    const float f3 = f2 * f;
    const float f4 = f3 * f;
    const float f5 = f4 * f;
    return product * (1.0f - 0.5748646f * f + 0.9512363f * f2 - 0.6998588f * f3 + 0.4245549f * f4 - 0.1010678f * f5);
}

}  // namespace lumora
