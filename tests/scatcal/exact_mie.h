#pragma once

#include <complex>
#include <vector>

namespace scatcal_test {

// An independent Mie code in long double, written the textbook way (Bohren and Huffman 1983,
// appendix A), except that psi(n) comes from the stable ratio psi(n) = psi(n - 1)/(D(n, X) + n/X)
// with D at the real argument from its own downward recurrence, not from the upward recurrence
// that loses psi for n well above X. Downward recurrence of D(n, mX) from well above |mX|, upward
// recurrence of chi, and the classical pi/tau with tau(n) = n mu pi(n) - (n + 1) pi(n - 1). It
// shares no code with the library and serves as the exact reference of the accuracy tests.
struct ExactMie {
    long double qext = 0, qsca = 0, qbak = 0;
    std::vector<long double> i1, i2;  // |S1|^2, |S2|^2 per cosine
};

// Refractive index m = realIndex - i imagIndex (imagIndex >= 0 absorbs).
ExactMie exactMie(long double x, long double realIndex, long double imagIndex,
                  const std::vector<long double>& mu);

}  // namespace scatcal_test
