/* SCATCAL: Mie scattering by one homogeneous sphere, computed in slices.
 *
 * The only entry points of libscatcal.so, callable from C and C++. Every argument is passed by
 * reference (no pointer may be null, and none may alias another); reals are 32-bit IEEE,
 * integers 16-bit signed. All quantities are dimensionless.
 *
 * Arguments of MIEGXF, in order:
 *   MU      in      cosines of the scattering angles, MU[j-1] for angle j = 1..NANG; any values
 *                   in -1..1. An array of SCATCAL_MAX_ANGLES floats.
 *   I1      out     |S1|^2 per angle, the intensity polarised perpendicular to the scattering
 *                   plane; unnormalised (the amplitude S1 as defined by Bohren and Huffman 1983,
 *                   eq. 4.74). SCATCAL_MAX_ANGLES floats, 1..NANG written.
 *   I2      out     |S2|^2 per angle, the intensity polarised parallel to it; as I1.
 *   PFN     out     (I1 + I2) / 2 per angle, the unnormalised phase function; as I1.
 *   M       in      real part of the refractive index of the sphere relative to the medium,
 *                   M > 0.
 *   K       in      absorbing part, K >= 0: the index is m = M - iK.
 *   X       in      size parameter 2 pi r / wavelength (r the radius, the wavelength in the
 *                   medium), X > 0. X <= 0.001 takes the small-particle (Rayleigh) formulas.
 *   QEXT    out     extinction efficiency: cross section / (pi r^2).
 *   QSCA    out     scattering efficiency.
 *   QBAK    out     backscatter (radar) efficiency 4 |S1(180 deg)|^2 / X^2, that is
 *                   |sum (2n + 1) (-1)^n (a(n) - b(n))|^2 / X^2 (Bohren and Huffman, p. 122).
 *   QABS    out     absorption efficiency QEXT - QSCA; for K = 0 a rounding residue of either
 *                   sign, which callers usually set to 0.
 *   NANG    in      number of angles, 0..SCATCAL_MAX_ANGLES; 0 leaves I1, I2, PFN untouched.
 *                   Counts outside that range are clamped to it.
 *   IERR    out     status, one of enum ScatcalStatus below.
 *   IFLAG   in/out  non-zero on entry starts a computation, 0 continues the one in progress;
 *                   on return 1 means finished, 0 call again.
 *   NCHECK  in/out  slice size in series terms (1..32767); <= 0 on a starting call is replaced
 *                   by 20 and written back.
 *
 * Protocol of one computation: set *IFLAG = 1, call; while *IFLAG comes back 0, let the window
 * system run and call again with the same arguments (continuation calls read only IFLAG and
 * NCHECK). A non-zero *IFLAG on entry always starts afresh, abandoning any computation in
 * progress. Each call evaluates at most NCHECK + 1 series terms (NCHECK + 2 in the call that
 * evaluates term 1) and at most SCATCAL_FRACTION_STEPS_PER_CALL steps of continued fractions
 * (about a millisecond), so that no call takes more than a few milliseconds; a call may end
 * before its NCHECK terms while a long continued fraction goes on in the next. The outputs QEXT, QSCA, QBAK, QABS and, for NANG > 0, I1, I2, PFN
 * (1..NANG) are written only by the call that finishes (*IFLAG = 1), and are always finite.
 *
 * The series (Bohren and Huffman 1983, eqs. 4.61, 4.62 and 4.74) stops after term n once
 * n reaches Wiscombe's (1980) count, trunc(X + 4 X^(1/3) + 1) for X <= 8,
 * trunc(X + 4.05 X^(1/3) + 2) up to 4200 and trunc(X + 4 X^(1/3) + 2) above, and both hold:
 * |a(n)|^2 + |b(n)|^2 < 1e-7 with n > 8 (or below 1e-35), and |B|^2 changed by less than 1e-7
 * relative over the term, B being the backscatter sum. The number of terms, and so the number
 * of calls, is set by X alone: about X + 4 X^(1/3) + 2 terms, and never more than
 * X + 8 X^(1/3) + 10 (IERR 6).
 *
 * Not re-entrant: the library keeps one work area between slices, shared by all callers and
 * threads. Nothing is checked: the caller guarantees X > 0, M > 0, K >= 0. For |m X| above
 * about two million the logarithmic derivatives cannot be started (IERR 7); indices far outside
 * optics (|m| above some tens) and X of many thousands make long computations.
 */
#ifndef SCATCAL_MIEGXF_H
#define SCATCAL_MIEGXF_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SCATCAL_MAX_ANGLES 181

/* Steps of continued fractions one call may take, and steps after which the fraction that starts
 * a block of logarithmic derivatives is given up (IERR 7). */
#define SCATCAL_FRACTION_STEPS_PER_CALL 131072
#define SCATCAL_FRACTION_STEP_LIMIT 2097152

/* Values of IERR. All are warnings: the results are written whatever the code. IERR is 0 at
 * the start of every computation and afterwards holds the last code that was set. */
enum ScatcalStatus {
    SCATCAL_OK = 0,              /* no condition arose */
    SCATCAL_TABLE_IN_BLOCKS = 1, /* term estimate (M + K) X + 9 above 600: the table of
                                    logarithmic derivatives is refilled in blocks of 600 orders;
                                    the results are complete */
    SCATCAL_ZERO_NUMERATOR = 2,  /* a numerator of the continued fraction came out exactly zero
                                    and was stepped over; the results are complete */
    SCATCAL_ZERO_DENOMINATOR = 3,/* the same for a denominator */
    SCATCAL_FILL_INDEX = 4,      /* a table index outside 1..600 while filling (never stored);
                                    cannot arise for M + K >= 0 */
    SCATCAL_READ_INDEX = 5,      /* a table index outside 1..600 while reading (0 used instead);
                                    cannot arise for M + K >= 0 */
    SCATCAL_TERM_LIMIT = 6,      /* the series met its term limit X + 8 X^(1/3) + 10 before its
                                    convergence test (which holds no earlier than Wiscombe's
                                    term count, about X + 4 X^(1/3) + 2); the results hold the
                                    terms summed */
    SCATCAL_FRACTION_LIMIT = 7,  /* the continued fraction that starts a block of logarithmic
                                    derivatives did not settle in SCATCAL_FRACTION_STEP_LIMIT
                                    steps (it needs about |Re(m) X|, so this happens only for
                                    |m X| above about two million); the series ends before that
                                    block and the results hold the terms summed: all zero when
                                    it was the first block */
    SCATCAL_NOT_FINITE = 8       /* an output came out infinite or not a number (an overflow for
                                    an index far outside optics) and was written as 0 */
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

/* The library's exit procedure: nothing to release; returns 1 whatever exitType is. */
SCATCAL_API int16_t WEP(int16_t exitType);

#ifdef __cplusplus
}
#endif

#endif
