#pragma once
// The far terms of the elementary functions' polynomials, whose share of the result is
// small enough for double: summed by SSE while the x87 works on the leading terms.

namespace graph2d::elementary {

// t[0] + t[1] x + ... + t[4] x^4 by Estrin's scheme, whose products overlap.
[[gnu::always_inline]] inline double FarTerms(const double (&t)[5], double x) {
    const double x2 = x * x;
    return (t[0] + t[1] * x) + x2 * ((t[2] + t[3] * x) + x2 * t[4]);
}

}  // namespace graph2d::elementary
