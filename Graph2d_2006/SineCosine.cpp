#include "Graph2d_2006/SineCosine.h"

#include <cstdint>
#include <cstring>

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

// A run turns by the same few angles at every step (the quarter turn of the
// spokes, the revolution and the spin), so the results of the last angles
// are kept: a result depends on the angle's bits alone, and one looked up is
// the one MPFR gave for those bits.
constexpr int kKept = 8;
struct Kept {
    std::uint64_t angleBits;
    double sine;
    double cosine;
};

// Set up once per thread and reused, so that a call allocates nothing.
struct Workspace {
    mpfr_t angle;
    mpfr_t sine;
    mpfr_t cosine;
    Kept kept[kKept] = {};
    int used = 0; // entries of kept filled so far
    int next = 0; // the entry the next new angle goes to, oldest first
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
    std::uint64_t bits = 0;
    std::memcpy(&bits, &angle, sizeof bits);
    for (int i = 0; i < w.used; ++i) {
        if (w.kept[i].angleBits == bits) {
            sine = w.kept[i].sine;
            cosine = w.kept[i].cosine;
            return;
        }
    }
    mpfr_set_d(w.angle, angle, MPFR_RNDN);
    mpfr_sin_cos(w.sine, w.cosine, w.angle, MPFR_RNDN);
    sine = mpfr_get_d(w.sine, MPFR_RNDN);
    cosine = mpfr_get_d(w.cosine, MPFR_RNDN);
    w.kept[w.next] = {bits, sine, cosine};
    w.next = (w.next + 1) % kKept;
    if (w.used < kKept) {
        ++w.used;
    }
}
