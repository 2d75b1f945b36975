/* The public header as a C program sees it: it must compile as strict C99, and a C caller can
 * name every status code and limit. */
#include "scatcal/miegxf.h"

int scatcalHeaderIsC(void);

int scatcalHeaderIsC(void)
{
    float mu[SCATCAL_MAX_ANGLES] = {1.0f};
    enum ScatcalStatus status = SCATCAL_NOT_FINITE;
    (void)mu;
    return status + SCATCAL_FRACTION_LIMIT + SCATCAL_FRACTION_STEP_LIMIT / SCATCAL_FRACTION_STEPS_PER_CALL;
}
