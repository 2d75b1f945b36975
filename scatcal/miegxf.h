/* SCATCAL: Mie scattering by one homogeneous sphere, computed in slices.
 *
 * The only entry points of libscatcal.so. Every argument is passed by reference; reals are
 * 32-bit IEEE, integers 16-bit signed. The angle arrays hold SCATCAL_MAX_ANGLES entries, of
 * which 1..NANG are used (element j at index j-1). The refractive index is m = M - iK, K >= 0.
 *
 * Protocol of one computation: set *IFLAG = 1, call; while *IFLAG comes back 0, let the window
 * system run and call again with the same arguments. A non-zero *IFLAG on entry always starts
 * afresh (abandoning any computation in progress); 0 continues the one in progress. Each call
 * evaluates at most NCHECK + 1 series terms (NCHECK + 2 in the first call); *NCHECK <= 0 on a
 * starting call is replaced by 20 and written back. The outputs QEXT, QSCA, QBAK, QABS and, for
 * NANG > 0, I1, I2, PFN (1..NANG) are written only by the call that finishes (*IFLAG = 1).
 *
 * Not re-entrant: the library keeps one work area between slices, shared by all callers.
 * Nothing is checked: the caller guarantees X > 0, M > 0, K >= 0 and 0 <= NANG <= 181.
 */
#ifndef SCATCAL_MIEGXF_H
#define SCATCAL_MIEGXF_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCATCAL_MAX_ANGLES 181

/* Values of IERR. All are warnings: the results are complete whatever the code. IERR is 0 at
 * the start of every computation and afterwards holds the last code that was set. */
enum ScatcalStatus {
    SCATCAL_OK = 0,              /* no condition arose */
    SCATCAL_TABLE_IN_BLOCKS = 1, /* term estimate (M + K) X + 9 above 600: the table of
                                    logarithmic derivatives is refilled in blocks of 600 orders */
    SCATCAL_ZERO_NUMERATOR = 2,  /* a numerator of the continued fraction came out exactly zero */
    SCATCAL_ZERO_DENOMINATOR = 3,/* a denominator of the continued fraction came out exactly zero */
    SCATCAL_FILL_INDEX = 4,      /* a table index outside 1..600 while filling (never stored) */
    SCATCAL_READ_INDEX = 5,      /* a table index outside 1..600 while reading (0 returned) */
    SCATCAL_TERM_LIMIT = 6       /* the series met its term limit X + 8 X^(1/3) + 10 before its
                                    convergence test (which holds no earlier than Wiscombe's
                                    term count, about X + 4 X^(1/3) + 2); the results hold the
                                    terms summed */
};

#if defined(__GNUC__)
#define SCATCAL_API __attribute__((visibility("default")))
#else
#define SCATCAL_API
#endif

SCATCAL_API void MIEGXF(float* MU, float* I1, float* I2, float* PFN,
                        float* M, float* K, float* X,
                        float* QEXT, float* QSCA, float* QBAK, float* QABS,
                        int16_t* NANG, int16_t* IERR, int16_t* IFLAG, int16_t* NCHECK);

/* The library's exit procedure: nothing to release; returns 1. */
SCATCAL_API int16_t WEP(int16_t exitType);

#ifdef __cplusplus
}
#endif

#endif
