#pragma once

#include "platform/console.h"

namespace lumora {

// Gamma(x) for 0 <= x <= 34 with 32-bit intermediates: Gamma(x) = P x g(f), where the recurrence
// Gamma(1 + f + n) = (1 + f)(2 + f)...(n + f) Gamma(1 + f) gives P and g is the polynomial
// approximation of Gamma(1 + f), 0 <= f <= 1, of Abramowitz and Stegun (1964), formula 6.1.35
// (|error| <= 5e-5). The fractional part f is taken as 1 for x within 1e-4 above an integer, so
// an integral x >= 1 gives (x - 1)! times g(1); 0 <= x < 1 gives g(x), that is Gamma(1 + x).
//
// For x > 34, x < 0 or NaN it writes the fatal-error message, LF before CR inside it and CR LF at
// its end, to the console and returns 0:
//   " *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X " x as fixed 10:3
//   "\n\r IS EITHER OUTSIDE COMPUTER LIMITS\n\r OR NEGATIVE!\r\n"
float gammaFunction(float x, platform::Console& console);

}  // namespace lumora
