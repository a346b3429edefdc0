#include "Graph2d_2006/SineCosine.h"

#include <mpfr.h>

namespace {

// Every MPFR value holds 53 bits, the significand of a 64-bit real: the angle
// is set exactly, and each result is rounded once, to nearest. Converting a
// result back to a double is then exact: no finite double has a sine or
// cosine of magnitude between zero and 2^-1022 except the sine of an angle
// that small, and that sine rounds to the angle itself (it differs from it by
// less than |angle|^3 / 6, far below half a unit in the last place), which a
// double holds. So no second rounding into the subnormal range ever happens.
constexpr mpfr_prec_t kBits = 53;

// Set up once per thread and reused, so that a call allocates nothing.
struct Workspace {
    mpfr_t angle;
    mpfr_t sine;
    mpfr_t cosine;
    Workspace() {
        mpfr_init2(angle, kBits);
        mpfr_init2(sine, kBits);
        mpfr_init2(cosine, kBits);
    }
    ~Workspace() {
        mpfr_clear(angle);
        mpfr_clear(sine);
        mpfr_clear(cosine);
        // The constants MPFR kept for this thread (pi for the argument
        // reduction) go with it.
        mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
};

} // namespace

void sineCosine(double angle, double& sine, double& cosine) {
    if (angle - angle != 0) {
        sine = angle - angle;
        cosine = sine;
        return;
    }
    thread_local Workspace w;
    mpfr_set_d(w.angle, angle, MPFR_RNDN);
    mpfr_sin_cos(w.sine, w.cosine, w.angle, MPFR_RNDN);
    sine = mpfr_get_d(w.sine, MPFR_RNDN);
    cosine = mpfr_get_d(w.cosine, MPFR_RNDN);
}
