#!/usr/bin/env python3
"""Writes ExpLnPairTables.h: the constants, tables and polynomials of the exponential and
the logarithm in pairs of doubles (ExpLnPair.h).

    python3 graph2d/engine/elementary/ExpLnPairTables.py > graph2d/engine/elementary/ExpLnPairTables.h

Needs mpmath. Every number is a double written as an exact hexadecimal literal. The
script asserts the properties the header's error bounds rest on (the bits of the
constants whose products must be exact, the reach of each reduction, the order of the
sums taken by Fast2Sum), prints each polynomial's error bound beside it, and at the
end reads its own literals back and checks every table entry against mpmath.
"""
import re
import sys

from mpmath import mp, mpf, linspace, exp, log, log1p, fabs, floor, nint
from TableTools import TINY, exponent, rounded, rounded_up, multiple, significant_bits, parse, array, remez

mp.prec = 256

EXP_N = 256  # e^x = 2^(k / EXP_N) e^r
LOG_N = 256  # mantissas within 1/512 of 1 + i / LOG_N share a bucket
LOG_FOLD = 106  # from 1 + 106/256 > sqrt 2 on, the mantissa counts as half of itself
LOG_C_BITS = 9  # each bucket's c has 9 bits, so that m c - 1 is exact
HIGH_QUANTUM = -42  # LogPairLn2Hi and every LogPairTable Hi are multiples of 2^-42

out = []


def emit(line=""):
    out.append(line)


def dbl(v):
    """Exact hexadecimal literal of v rounded to a double."""
    v = rounded(v, 53)
    if v == 0:
        return "0.0"
    e = exponent(v) - 52
    m = int(v / mpf(2) ** e)
    while m % 2 == 0:
        m, e = m // 2, e + 1
    return "%s0x%Xp%d" % ("-" if m < 0 else "", abs(m), e)


def doubles_fit(f, w, a, b, n):
    """The fit with its coefficients rounded to doubles: far below the fit's error, as each
    rounding moves its term by 2^-53 of itself at most."""
    return [rounded(v, 53) for v in remez(f, w, a, b, n)]


def largest_on_grid(error, a, b, grid=8000):
    """The largest |error(x)| on a grid over [a, b], with its ends."""
    return max(fabs(error(x)) for x in linspace(a, b, grid))


def exponential():
    n = EXP_N
    reach = log(2) / (2 * n) * (1 + mpf("1e-4"))  # |r|, with room for k's rounding and a low part
    step = log(2) / n
    l1 = rounded(step, 35)
    l2 = rounded(step - l1, 35)
    l3 = rounded(step - l1 - l2, 53)
    assert significant_bits(l1) <= 35 and significant_bits(l2) <= 35
    kmax = int(floor(708 / step + 1))
    assert kmax < 2 ** 18, kmax  # so k L1 and k L2 are exact
    assert fabs(step - l1 - l2 - l3) * kmax < mpf(2) ** -110
    emit("// ln 2 / %d = ExpStep1 + ExpStep2 + ExpStep3 to 2^%.0f; the first two have 35 bits, so k" % (
        n, float(log(fabs(step - l1 - l2 - l3), 2))))
    emit("// times them is exact for |k| < 2^18, which |x| < 708 keeps.")
    emit("inline constexpr double ExpStep1 = %s;" % dbl(l1))
    emit("inline constexpr double ExpStep2 = %s;" % dbl(l2))
    emit("inline constexpr double ExpStep3 = %s;" % dbl(l3))
    emit("inline constexpr double ExpStepsPerUnit = %s;" % dbl(n / log(2)))
    emit("inline constexpr int ExpTableBits = %d;\n" % (n.bit_length() - 1))

    f = lambda r: (exp(r) - 1 - r) / (r * r) if fabs(r) > TINY else mpf(1) / 2
    c = doubles_fit(f, lambda r: reach * reach, -reach, reach, 3)
    bound = largest_on_grid(lambda r: exp(r) - 1 - r - r * r * sum(cj * r ** j for j, cj in enumerate(c)),
                            -reach, reach)
    assert bound < mpf(2) ** -69
    emit("// e^r = 1 + r + r^2 P(r) for |r| <= %.8f (ln 2 / %d and a little), within 2^%.1f." % (
        float(reach), 2 * n, float(log(bound, 2))))
    emit("inline constexpr double ExpPolynomialError = %s;" % dbl(rounded_up(bound * 2, 8)))
    emit(array("double", "ExpPolynomial", [dbl(v) for v in c]))
    emit()

    emit("// 2^(j/%d) = Hi + Lo: Hi rounded to 26 bits, so that Hi times 26 bits of r is exact;" % n)
    emit("// Lo the rest rounded to double, within 2^-79 of it.")
    emit("struct TExpPairEntry {\n    double Hi, Lo;\n};\n")
    emit("inline constexpr TExpPairEntry ExpPairTable[%d] = {" % n)
    for j in range(n):
        v = mpf(2) ** (mpf(j) / n)
        hi = rounded(v, 26)
        lo = rounded(v - hi, 53)
        assert fabs(v - hi - lo) <= mpf(2) ** -79 and fabs(lo) <= mpf(2) ** -25
        emit("    {%s, %s}," % (dbl(hi), dbl(lo)))
    emit("};\n")


def logarithm():
    n = LOG_N
    ln2 = log(2)
    ln2hi = multiple(ln2, HIGH_QUANTUM)
    assert significant_bits(ln2hi) <= 43  # times an exponent of at most 1024 in magnitude, exact
    emit("// ln 2 = LogPairLn2Hi + LogPairLn2Lo; LogPairLn2Hi is a multiple of 2^%d with at most 43 bits, like every" % HIGH_QUANTUM)
    emit("// LogPairTable Hi a multiple of 2^%d, so e ln 2 plus a table entry is exact for |e| <= 1024." % HIGH_QUANTUM)
    emit("inline constexpr double LogPairLn2Hi = %s;" % dbl(ln2hi))
    emit("inline constexpr double LogPairLn2Lo = %s;" % dbl(ln2 - ln2hi))
    emit("inline constexpr int LogPairFoldBucket = %d;\n" % LOG_FOLD)
    rows, widest, ratio = [], mpf(0), mpf(0)
    quantum = mpf(2) ** -LOG_C_BITS
    for i in range(n + 1):
        centre = 1 + mpf(i) / n
        low, high = max(mpf(1), centre - mpf(1) / (2 * n)), min(mpf(2), centre + mpf(1) / (2 * n))
        if i == 0:
            c = mpf(1)
        elif i == n:
            c = mpf(1) / 2
        else:
            # The multiple of 2^-9 in [1/2, 1] that keeps m c - 1 smallest over the bucket.
            guess = nint(1 / centre / quantum)
            c = min((k * quantum for k in range(int(guess) - 2, int(guess) + 3)),
                    key=lambda c: max(fabs(low * c - 1), fabs(high * c - 1)))
        assert mpf(1) / 2 <= c <= 1 and c == multiple(c, -LOG_C_BITS)  # so of at most 9 bits
        reach = max(fabs(low * c - 1), fabs(high * c - 1))
        # m c - 1 is a multiple of 2^-61 (m of 2^-52, c of 2^-9): exact below 2^-8.
        assert reach < mpf(2) ** -8, (i, reach)
        value = -log(c) - (ln2 if i >= LOG_FOLD else 0)
        hi = multiple(value, HIGH_QUANTUM)
        assert (hi == 0) == (i in (0, n))
        # LnPair adds r to e ln 2 + Hi by Fast2Sum: that sum is 0, or not below r in
        # exponent (for e != 0 it is above ln 2 - 0.35).
        assert hi == 0 or exponent(hi) >= exponent(reach * (1 + reach)), i
        assert fabs(hi) < ln2 / 2 + mpf(2) ** -40
        widest = max(widest, reach)
        # Where Hi is not 0 and e is, |ln x| is smallest beside 1: the polynomial's error,
        # relative to ln(1 + r), counts relative to that.
        if hi != 0:
            for m in linspace(low, high, 65):
                x = m / 2 if i >= LOG_FOLD else m
                ratio = max(ratio, fabs(log1p(m * c - 1)) / fabs(log(x)))
        rows.append((c, hi, rounded(value - hi, 53), value))
    a = widest * (1 + mpf("1e-6"))

    f = lambda r: (log1p(r) - r + r * r / 2) / r ** 3 if fabs(r) > TINY else mpf(1) / 3
    w = lambda r: fabs(r) ** 3 / fabs(log1p(r)) if fabs(r) > TINY else mpf(0)
    q = doubles_fit(f, w, -a, a, 4)
    bound = largest_on_grid(
        lambda r: (log1p(r) - r + r * r / 2 - r ** 3 * sum(qj * r ** j for j, qj in enumerate(q))) / log1p(r)
        if fabs(r) > TINY else mpf(0), -a, a)
    assert bound < mpf(2) ** -66
    emit("// ln(1 + r) = r - r^2/2 + r^3 Q(r) for |r| <= %.8f, within 2^%.1f of itself; where" % (
        float(widest), float(log(bound, 2))))
    emit("// ln x is not ln(1 + r) alone, |ln(1 + r)| is at most %.3f times |ln x|." % float(ratio))
    emit("inline constexpr double LogPolynomialError = %s;" % dbl(rounded_up(bound * 2, 8)))
    emit("inline constexpr double LogReachOverLn = %s;" % dbl(rounded_up(ratio * (1 + mpf(2) ** -20), 8)))
    emit(array("double", "LogPolynomial", [dbl(v) for v in q]))
    emit()
    emit("// Bucket i holds mantissas within 1/512 of 1 + i/256. Inverse: the multiple of 2^-9 near")
    emit("// 1/(1 + i/256) that keeps r = mantissa * Inverse - 1 smallest, which is exact then;")
    emit("// Hi + Lo = -ln Inverse, less ln 2 from LogPairFoldBucket on, to 2^-96. The first and")
    emit("// the last bucket hold 1 and 1/2: near 1 the logarithm is the polynomial alone.")
    emit("struct TLogPairEntry {\n    double Inverse, Hi, Lo;\n};\n")
    emit("inline constexpr TLogPairEntry LogPairTable[%d] = {" % (n + 1))
    for c, hi, lo, value in rows:
        assert fabs(value - hi - lo) <= mpf(2) ** -96
        emit("    {%s, %s, %s}," % (dbl(c), dbl(hi), dbl(lo)))
    emit("};\n")


def verify(text):
    """Reads the tables back from the header's text and checks each entry on its own."""
    exp_rows = re.search(r"ExpPairTable\[\d+\] = \{(.*?)\n\};", text, re.S).group(1)
    entries = re.findall(r"\{([^,{}]+), ([^,{}]+)\}", exp_rows)
    assert len(entries) == EXP_N
    for j, (hi, lo) in enumerate(entries):
        hi, lo = parse(hi), parse(lo)
        assert significant_bits(hi) <= 26 and fabs(hi + lo - mpf(2) ** (mpf(j) / EXP_N)) <= mpf(2) ** -79, j
    log_rows = re.search(r"LogPairTable\[\d+\] = \{(.*?)\n\};", text, re.S).group(1)
    entries = re.findall(r"\{([^,{}]+), ([^,{}]+), ([^,{}]+)\}", log_rows)
    assert len(entries) == LOG_N + 1
    for i, (c, hi, lo) in enumerate(entries):
        c, hi, lo = parse(c), parse(hi), parse(lo)
        value = -log(c) - (log(2) if i >= LOG_FOLD else 0)
        assert fabs(hi + lo - value) <= mpf(2) ** -96 and hi == multiple(hi, HIGH_QUANTUM), i
        centre = 1 + mpf(i) / LOG_N
        assert fabs(centre * c - 1) < mpf(2) ** -8, i


def main():
    emit("#pragma once")
    emit("// Generated by ExpLnPairTables.py in this folder; do not edit by hand.\n")
    emit("namespace graph2d::elementary {\n")
    exponential()
    logarithm()
    emit("}  // namespace graph2d::elementary")
    text = "\n".join(out) + "\n"
    verify(text)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
