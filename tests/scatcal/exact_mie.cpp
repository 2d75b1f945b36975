#include "exact_mie.h"

#include <algorithm>
#include <cmath>

namespace scatcal_test {

using Cx = std::complex<long double>;

ExactMie exactMie(long double x, long double realIndex, long double imagIndex,
                  const std::vector<long double>& mu)
{
    // Bohren and Huffman's sign convention: m = n + ik with k >= 0 absorbing.
    const Cx m{realIndex, imagIndex};
    const Cx y = m * x;
    const int nstop = static_cast<int>(x + 4.0L * std::cbrt(x) + 2.0L) + 10;
    // D(n, mX) forgets its arbitrary start only some |mX|^(1/3) orders above |mX|.
    const long double top = std::max<long double>(nstop, std::abs(y));
    const int nmx = static_cast<int>(top + 20.0L * std::cbrt(top)) + 50;

    std::vector<Cx> d(nmx + 1);
    std::vector<long double> dx(nmx + 1);
    for (int n = nmx; n >= 2; --n) {
        const Cx nOverY = static_cast<long double>(n) / y;
        d[n - 1] = nOverY - 1.0L / (d[n] + nOverY);
        const long double nOverX = n / x;
        dx[n - 1] = nOverX - 1.0L / (dx[n] + nOverX);
    }

    const std::size_t angles = mu.size();
    std::vector<long double> pi0(angles, 0.0L), pi1(angles, 1.0L);
    std::vector<Cx> s1(angles), s2(angles);

    long double psi1 = std::sin(x);
    long double chi0 = -std::sin(x), chi1 = std::cos(x);
    Cx xi1{psi1, -chi1};
    Cx back{};
    ExactMie result;
    for (int n = 1; n <= nstop; ++n) {
        const long double fn = n;
        const long double psi = psi1 / (dx[n] + fn / x);
        const long double chi = (2 * fn - 1) * chi1 / x - chi0;
        const Cx xi{psi, -chi};
        const Cx ga = d[n] / m + fn / x;
        const Cx gb = m * d[n] + fn / x;
        const Cx an = (ga * psi - psi1) / (ga * xi - xi1);
        const Cx bn = (gb * psi - psi1) / (gb * xi - xi1);
        result.qsca += (2 * fn + 1) * (std::norm(an) + std::norm(bn));
        result.qext += (2 * fn + 1) * (an.real() + bn.real());
        back += (2 * fn + 1) * (n % 2 == 0 ? 1.0L : -1.0L) * (an - bn);

        const long double f = (2 * fn + 1) / (fn * (fn + 1));
        for (std::size_t j = 0; j < angles; ++j) {
            const long double pin =
                n == 1 ? 1.0L
                       : ((2 * fn - 1) / (fn - 1)) * mu[j] * pi1[j] - (fn / (fn - 1)) * pi0[j];
            const long double pinPrev = n == 1 ? 0.0L : pi1[j];
            const long double taun = fn * mu[j] * pin - (fn + 1) * pinPrev;
            s1[j] += f * (an * pin + bn * taun);
            s2[j] += f * (an * taun + bn * pin);
            if (n > 1) {
                pi0[j] = pi1[j];
                pi1[j] = pin;
            }
        }
        psi1 = psi;
        chi0 = chi1;
        chi1 = chi;
        xi1 = Cx{psi1, -chi1};
    }
    result.qsca *= 2 / (x * x);
    result.qext *= 2 / (x * x);
    result.qbak = std::norm(back) / (x * x);
    for (std::size_t j = 0; j < angles; ++j) {
        result.i1.push_back(std::norm(s1[j]));
        result.i2.push_back(std::norm(s2[j]));
    }
    return result;
}

}  // namespace scatcal_test
