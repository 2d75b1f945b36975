/* A program of someone else's, built against the installed SCATCAL: it includes the installed
 * header, links libscatcal.so, and runs one computation through MIEGXF's IFLAG cycle as the
 * header describes. Checks the efficiencies against a published case.
 *   scatcal_client M K X QEXT QSCA   (exit status 0 when both agree to 1e-5) */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <scatcal/miegxf.h>

static int agrees(const char* name, float value, float published)
{
    const double relative = fabs((double)value / published - 1.0);
    printf("%s = %.7e (published %.7e, relative difference %.1e)\n", name, value, published, relative);
    return relative <= 1e-5;
}

int main(int argc, char** argv)
{
    float MU[SCATCAL_MAX_ANGLES], I1[SCATCAL_MAX_ANGLES], I2[SCATCAL_MAX_ANGLES], PFN[SCATCAL_MAX_ANGLES];
    float M, K, X, QEXT = 0, QSCA = 0, QBAK = 0, QABS = 0;
    int16_t NANG = 0, IERR = 0, IFLAG = 1, NCHECK = 20;
    int calls = 0;

    if (argc != 6) {
        fprintf(stderr, "usage: scatcal_client M K X QEXT QSCA\n");
        return 2;
    }
    M = strtof(argv[1], NULL);
    K = strtof(argv[2], NULL);
    X = strtof(argv[3], NULL);
    /* IFLAG 1 starts the computation; while it comes back 0, call again with the same arguments. */
    do {
        MIEGXF(MU, I1, I2, PFN, &M, &K, &X, &QEXT, &QSCA, &QBAK, &QABS, &NANG, &IERR, &IFLAG, &NCHECK);
        ++calls;
    } while (IFLAG == 0);

    printf("m = %g - %gi, X = %g: %d calls of MIEGXF, IERR = %d\n", M, K, X, calls, IERR);
    if (calls < 2) {
        printf("the case finished in one call, so the cycle was not exercised\n");
        return 1;
    }
    int good = IERR == SCATCAL_OK;
    good = agrees("QEXT", QEXT, strtof(argv[4], NULL)) && good;
    good = agrees("QSCA", QSCA, strtof(argv[5], NULL)) && good;
    return good ? 0 : 1;
}
