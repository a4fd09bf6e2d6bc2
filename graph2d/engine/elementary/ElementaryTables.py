#!/usr/bin/env python3
"""Writes ElementaryTables.h: the constants, polynomial coefficients and tables of
the engine's sine, cosine, exponential and logarithm.

    python3 graph2d/engine/elementary/ElementaryTables.py > graph2d/engine/elementary/ElementaryTables.h

Needs mpmath. Every number is written exactly: a double as a hexadecimal literal, an
Extended (64-bit significand) as MakeExtended of its x87 significand and exponent, which
the processor's long double and the software type both read without rounding (a long
double literal would be rounded to the compiler's own long double first). The
polynomials are weighted minimax fits by the Remez exchange, with the weight that turns
the error into the relative error of the function; each fit's bound is printed beside it.
"""
from mpmath import mp, mpf, linspace, cos, sin, exp, log, log1p, sqrt, pi, fabs, nint
from TableTools import TINY, exponent, rounded, multiple, hex_literal, array, remez

mp.prec = 256


def extended_literal(v):
    """Exact MakeExtended of v, which must have at most 64 significant bits."""
    if v == 0:
        return "0.0"
    e = exponent(v) - 63
    m = v / mpf(2) ** e
    assert m == nint(m), v
    m = int(m)
    return "%sMakeExtended(0x%X, %d)" % ("-" if m < 0 else "", abs(m), e)


def ld(v):
    return extended_literal(rounded(v, 64))


def dbl(v):
    return hex_literal(rounded(v, 53), 53)


def checked_bound(f, w, a, b, coefficients, grid=6000):
    """The weighted error of the polynomial with its Extended coefficients."""
    worst = mpf(0)
    for x in linspace(a, b, grid):
        p = mpf(0)
        for cj in reversed(coefficients):
            p = p * x + cj
        worst = max(worst, fabs(w(x) * (f(x) - p)))
    return worst


def fit(name, f, w, a, b, n, comment, long_terms=0, fit_weight=None):
    """Fits with fit_weight (where w vanishes inside [a, b]) and states the bound in w.
    The first long_terms coefficients are Extended, fixed one at a time with the
    rest fitted anew, so that later terms make up for each rounding; the others are
    doubles, which the x87 reads as fast as it multiplies."""
    c = remez(f, fit_weight or w, a, b, n)
    fixed = []
    for i in range(long_terms):
        fixed.append(rounded(c[i], 64))
        if i < n:
            k = len(fixed)
            rest = lambda x, k=k: (f(x) - sum(cj * x ** j for j, cj in enumerate(fixed[:k]))) / x ** k
            weight = lambda x, k=k: w(x) * fabs(x) ** k
            c = fixed + remez(rest, weight, a + (b - a) * mpf("1e-9"), b, n - k)
    c = fixed + [rounded(v, 53) for v in c[long_terms:]]
    bound = checked_bound(f, w, a, b, c)
    print("// %s; relative error below 2^%.1f." % (comment, float(log(bound, 2))))
    if long_terms:
        print(array("Extended", name + "Leading", [ld(v) for v in c[:long_terms]]))
    if long_terms <= n:
        print(array("double", name + ("Trailing" if long_terms else "Coefficients"), [dbl(v) for v in c[long_terms:]]))
    print()


def trig():
    a = pi / 4 * (1 + mpf("1e-6"))
    p1 = rounded(pi / 2, 44)
    p2 = rounded(pi / 2 - p1, 44)
    p3 = rounded(pi / 2 - p1 - p2, 64)
    print("// pi/2 = PiHalf1 + PiHalf2 + PiHalf3 to 2^-150; the first two have 44 bits, so")
    print("// k * PiHalf1 and k * PiHalf2 are exact in Extended for k below 2^20.")
    print("inline constexpr Extended PiHalf1 = %s;" % extended_literal(p1))
    print("inline constexpr Extended PiHalf2 = %s;" % extended_literal(p2))
    print("inline constexpr Extended PiHalf3 = %s;" % ld(p3))
    print("inline constexpr double TwoOverPi = %s;" % dbl(2 / pi))
    s1 = rounded(pi / 2, 33)
    print("// pi/2 in two doubles, for a double copy of r: k * PiHalf1Short is exact for k below 2^20.")
    print("inline constexpr double PiHalf1Short = %s;" % hex_literal(s1, 53))
    print("inline constexpr double PiHalf2Short = %s;\n" % dbl(pi / 2 - s1))
    fit("Sin", lambda z: (sin(sqrt(z)) - sqrt(z)) / (sqrt(z) * z) if z > TINY else mpf(-1) / 6,
        lambda z: z * sqrt(z) / sin(sqrt(z)) if z > TINY else mpf(0), mpf(0), a * a, 7,
        "sin r = r + r z S(z), z = r^2, |r| <= pi/4", long_terms=3)
    fit("Cos", lambda z: (cos(sqrt(z)) - 1 + z / 2) / (z * z) if z > TINY else mpf(1) / 24,
        lambda z: z * z / cos(sqrt(z)), mpf(0), a * a, 6,
        "cos r = 1 - z/2 + z^2 C(z), z = r^2, |r| <= pi/4", long_terms=2)


def exponential():
    n = 128
    a = log(2) / (2 * n) * (1 + mpf("1e-4"))
    l1 = rounded(log(2) / n, 46)
    l2 = rounded(log(2) / n - l1, 64)
    print("// ln 2 / 128 = Ln2By128Hi + Ln2By128Lo to 2^-117; the first has 46 bits, so k times")
    print("// it is exact for |k| below 2^18.")
    print("inline constexpr Extended Ln2By128Hi = %s;" % extended_literal(l1))
    print("inline constexpr Extended Ln2By128Lo = %s;" % ld(l2))
    print("inline constexpr double By128OverLn2 = %s;\n" % dbl(n / log(2)))
    fit("Exp", lambda r: (exp(r) - 1 - r - r * r / 2) / r ** 3 if fabs(r) > TINY else mpf(1) / 6,
        lambda r: fabs(r) ** 3 / exp(r), -a, a, 3,
        "e^r = 1 + r + r^2/2 + r^3 E(r), |r| <= ln 2 / 256", fit_weight=lambda r: a ** 3)
    print("// 2^(j/128) = Hi + Lo: Hi rounded to Extended, Lo the rest rounded to double.")
    print("struct TExpEntry {\n    Extended Hi;\n    double Lo;\n};\n")
    print("inline constexpr TExpEntry ExpTable[%d] = {" % n)
    for j in range(n):
        v = mpf(2) ** (mpf(j) / n)
        hi = rounded(v, 64)
        print("    {%s, %s}," % (ld(hi), dbl(v - hi)))
    print("};\n")


def logarithm():
    n = 128
    fold = 53  # from this bucket on, the mantissa is halved and the exponent raised
    ln2 = log(2)
    ln2hi = multiple(ln2, -52)
    print("// ln 2 = Ln2Hi + Ln2Lo; Ln2Hi is a multiple of 2^-52, like every LogTable Hi, so")
    print("// e ln 2 plus a table entry is exact in Extended.")
    print("inline constexpr Extended Ln2Hi = %s;" % extended_literal(ln2hi))
    print("inline constexpr Extended Ln2Lo = %s;" % ld(ln2 - ln2hi))
    print("inline constexpr int LogFoldBucket = %d;\n" % fold)
    rows, widest = [], mpf(0)
    for i in range(n + 1):
        centre = 1 + mpf(i) / n
        c = rounded(1 / centre, 11)
        value = -log(c) - (ln2 if i >= fold else 0)
        hi = multiple(value, -52)
        low, high = max(mpf(1), centre - mpf(1) / (2 * n)), min(mpf(2), centre + mpf(1) / (2 * n))
        reach = max(fabs(low * c - 1), fabs(high * c - 1))
        # Logarithm adds r to Hi by Fast2Sum, which needs Hi's exponent at least r's.
        assert hi == 0 or exponent(hi) >= exponent(reach), i
        widest = max(widest, reach)
        rows.append((c, hi, value - hi))
    a = widest * (1 + mpf("1e-6"))
    fit("Log", lambda r: (log1p(r) - r) / (r * r) if fabs(r) > TINY else mpf(-1) / 2,
        lambda r: r * r / fabs(log1p(r)) if fabs(r) > TINY else mpf(0), -a, a, 6,
        "ln(1 + r) = r + r^2 Q(r), |r| <= %.6f" % float(widest), long_terms=2, fit_weight=lambda r: a)
    print("// Bucket i holds mantissas within 1/256 of 1 + i/128. Inverse: 1/(1 + i/128) to 11")
    print("// bits, so mantissa * Inverse is exact; Hi + Lo = -ln Inverse, less ln 2 from")
    print("// LogFoldBucket on. The first and the last bucket hold 1 and 1/2: near 1 the")
    print("// logarithm is the polynomial alone.")
    print("struct TLogEntry {\n    double Inverse;\n    double Hi;\n    double Lo;\n};\n")
    print("inline constexpr TLogEntry LogTable[%d] = {" % (n + 1))
    for c, hi, lo in rows:
        print("    {%s, %s, %s}," % (dbl(c), hex_literal(hi, 53), dbl(lo)))
    print("};\n")


def main():
    print("#pragma once")
    print("// Generated by ElementaryTables.py in this folder; do not edit by hand.\n")
    print('#include "graph2d/engine/elementary/Extended.h"\n')
    print("namespace graph2d::elementary {\n")
    trig()
    exponential()
    logarithm()
    print("}  // namespace graph2d::elementary")


if __name__ == "__main__":
    main()
