// Prints one case's efficiencies, computed through libscatcal.so as the program calls it.
#include <cstdint>
#include <cstdio>

#include "scatcal/miegxf.h"

int main()
{
    float mu[SCATCAL_MAX_ANGLES] = {1.0f, 0.0f, -1.0f};
    float i1[SCATCAL_MAX_ANGLES], i2[SCATCAL_MAX_ANGLES], pfn[SCATCAL_MAX_ANGLES];
    float m = 1.5f, k = 0.1f, x = 10.0f;
    float qext = 0, qsca = 0, qbak = 0, qabs = 0;
    int16_t nang = 3, ierr = 0, iflag = 1, ncheck = 20;
    int calls = 0;
    do {
        MIEGXF(mu, i1, i2, pfn, &m, &k, &x, &qext, &qsca, &qbak, &qabs, &nang, &ierr, &iflag,
               &ncheck);
        ++calls;
    } while (iflag != 1);

    std::printf("Sphere with m = %.2f - %.2fi, size parameter X = %.1f (%d calls of MIEGXF)\n", m,
                k, x, calls);
    std::printf("  Q(ext) = %.6f  Q(sca) = %.6f  Q(abs) = %.6f  Q(bak) = %.6f  IERR = %d\n", qext,
                qsca, qabs, qbak, ierr);
    std::printf("  I1, I2 at 0, 90 and 180 degrees:");
    for (int j = 0; j < nang; ++j) {
        std::printf("  %.5g, %.5g", i1[j], i2[j]);
    }
    std::printf("\n");
    return 0;
}
