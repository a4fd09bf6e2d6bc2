// Defined in the executable, these take the place of the C library's functions for every
// caller in it. No math header here: its declarations of the same names would clash.

#include "tests/graph2d/engine/PerturbedLibrary.h"

#include <dlfcn.h>

#include <atomic>

// Declared by hand for want of the header. It is not among the replaced functions, so Off can call
// it without coming back here.
extern "C" long double nextafterl(long double, long double);

namespace {

std::atomic<long> calls{0};

// RTLD_NEXT searches past the executable, so the library's own function is found; the plain name
// would reach the replacement, which would call itself without end.
template <class F>
F Library(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The step is toward positive infinity, so a negative result moves closer to zero; an infinity
// that is already positive and a NaN stay as they are.
long double Off(long double v) {
    ++calls;
    return nextafterl(v, __builtin_infl());
}

}  // namespace

// The static keeps the address from the first call on, so each function is looked up once.
#define PERTURB_UNARY(name)                                                       \
    extern "C" long double name(long double x) {                                  \
        static const auto library = Library<long double (*)(long double)>(#name); \
        return Off(library(x));                                                   \
    }
#define PERTURB_BINARY(name)                                                                   \
    extern "C" long double name(long double x, long double y) {                                \
        static const auto library = Library<long double (*)(long double, long double)>(#name); \
        return Off(library(x, y));                                                             \
    }

PERTURB_UNARY(logl)
PERTURB_UNARY(log2l)
PERTURB_UNARY(log10l)
PERTURB_UNARY(log1pl)
PERTURB_UNARY(expl)
PERTURB_UNARY(exp2l)
PERTURB_UNARY(exp10l)
PERTURB_UNARY(expm1l)
PERTURB_UNARY(sinl)
PERTURB_UNARY(cosl)
PERTURB_UNARY(tanl)
PERTURB_UNARY(atanl)
PERTURB_UNARY(asinl)
PERTURB_UNARY(acosl)
PERTURB_UNARY(sinhl)
PERTURB_UNARY(coshl)
PERTURB_UNARY(tanhl)
PERTURB_BINARY(powl)
PERTURB_BINARY(atan2l)

extern "C" void sincosl(long double x, long double* s, long double* c) {
    // Both results pass through Off, so one call here adds two to the count.
    static const auto library = Library<void (*)(long double, long double*, long double*)>("sincosl");
    library(x, s, c);
    *s = Off(*s);
    *c = Off(*c);
}

namespace graph2d::testing {

long PerturbedCalls() { return calls.load(); }
long double InterposedLog(long double x) { return logl(x); }
// Goes round the replacement: the value is not shifted and the count does not move.
long double LibraryLog(long double x) { return Library<long double (*)(long double)>("logl")(x); }

}  // namespace graph2d::testing
