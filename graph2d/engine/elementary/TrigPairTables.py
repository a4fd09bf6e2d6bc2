#!/usr/bin/env python3
"""Writes TrigPairTables.h: the constants, series and table of the sine and cosine in
double-double arithmetic (TrigPair.h).

    python3 graph2d/engine/elementary/TrigPairTables.py > graph2d/engine/elementary/TrigPairTables.h

Needs mpmath. Every double is written as an exact hexadecimal literal. The argument is
reduced by pi/128 in three parts. Entry j of the table holds sin(j pi/128) and
cos(j pi/128) as pairs, the cosine's high part split in Veltkamp's way so that its
product by a head of 26 bits is exact, and a bound of the sum's error relative to the
sum, from the error bounds TrigPair.h derives. The sine's series is Taylor's, whose
remainder alternates and shrinks: its bound is the first term left out plus what
rounding the coefficients to doubles costs. The cosine's last two coefficients are the
best line for the rest of its series, whose error is convex: its bound is the largest
of that error at the ends and where its slope vanishes. Both hold over the whole
reduced range. The script reads its output back and checks every number against mpmath
before it prints anything.
"""
import sys

from mpmath import mp, mpf, pi, sin, cos, log, fabs, nint, factorial, findroot
from TableTools import exponent, rounded, rounded_up, multiple, significant_bits, hex_literal, parse, array

mp.prec = 400
STEPS = 128  # pi / STEPS per step of the reduction
ENTRIES = 2 * STEPS  # a whole turn
HALF_BITS = 27  # k below 2^26 times a 27-bit part is exact in a double
LOW_UNIT = -59  # Step2's last place: x - k Step1 - k Step2 is a multiple of it, and exact


def short(v):
    """The hexadecimal literal 0x1.XXXpE of a positive v of at most 13 bits."""
    e = exponent(v)
    m = v / mpf(2) ** (e - 12)
    assert m == nint(m) and 4096 <= m < 8192, v
    return "0x1.%03Xp%d" % (int(m) - 4096, e)


def up(v):
    """A short literal of a double at least v, for bounds: v rounded upward to 13 significant bits."""
    return short(rounded_up(v, 13))


def veltkamp(hi):
    """Hi's halves as Split in DoubleDouble.h computes them (Python floats are doubles)."""
    h = float(hi)
    c = 134217729.0 * h
    head = c - (c - h)
    return mpf(head), mpf(h - head)


def main():
    step = pi / STEPS
    out = []
    p1 = rounded(step, HALF_BITS)
    p2 = multiple(step - p1, LOW_UNIT)
    p3 = rounded(step - p1 - p2, 53)
    p4 = step - p1 - p2 - p3
    assert p1 == multiple(p1, -32) and fabs(p2) <= mpf(2) ** -33
    assert fabs(p3) <= mpf(2) ** -60 and fabs(p4) <= mpf(2) ** -113
    inverse = rounded(1 / step, 53)
    # k = RN(x InverseStep) to the nearest whole number: x / step - k lies within 1/2 and
    # the two roundings of the product, 2^-52 of at most 2^26. t stays within that part
    # of a step and the reduction's error, below 2^-80; TrigPair.h's parts of it (x - k
    # Step1 - k Step2 is t + k Step3, |k Step3| < 2^-34) and the head of 26 bits it splits
    # off them within a little more.
    reach = (step * (mpf(1) / 2 + mpf(2) ** -26) + mpf(2) ** -34) * (1 + mpf(2) ** -25)
    t_max = rounded(reach, 12)
    t_max += mpf(2) ** (exponent(t_max) - 11)  # above reach
    out.append("// pi/128 = Step1 + Step2 + Step3 to 2^-113. Step1 has 27 bits and Step2, below 2^-33, is a")
    out.append("// multiple of 2^-59, so that k times either is exact for |k| below 2^26; |Step3| < 2^-60.")
    out.append("inline constexpr double Step1 = %s;" % hex_literal(p1, 53))
    out.append("inline constexpr double Step2 = %s;" % hex_literal(p2, 53))
    out.append("inline constexpr double Step3 = %s;" % hex_literal(p3, 53))
    out.append("inline constexpr double InverseStep = %s;" % hex_literal(inverse, 53))
    out.append("// A bound of |t| for x = k pi/128 + t, |x| below 2^20, and of the parts TrigPair.h takes.")
    out.append("inline constexpr double MaxReduced = %s;" % hex_literal(t_max, 53))
    out.append("")

    z_max = t_max**2
    sin_exact = [mpf(-1) ** i / factorial(2 * i + 1) for i in (1, 2, 3)]
    sin_c = [rounded(c, 53) for c in sin_exact]
    # sin t - t = t z (s1 + s2 z + s3 z^2) + R: |R| <= |t| z^4 / 9!, relative to |t|.
    sin_error = z_max**4 / factorial(9) + sum(fabs(a - b) * z_max ** (i + 1) for i, (a, b) in
                                              enumerate(zip(sin_c, sin_exact)))
    cos_c, cos_error = cos_tail(z_max)
    out.append("// For |t| <= MaxReduced and z = t^2: sin t - t = t z (s1 + s2 z + s3 z^2) within")
    out.append("// SinSeriesError |t| (Taylor's, 2^%.1f |t|), cos t - 1 = z (-1/2 + z (c2 + c3 z)) within" %
               float(log(sin_error, 2)))
    out.append("// CosSeriesError (2^%.1f; c2 + c3 z the best line for the rest, whose error is convex)." %
               float(log(cos_error, 2)))
    out.append(array("double", "SinSeries", [hex_literal(c, 53) for c in sin_c]))
    out.append(array("double", "CosSeries", [hex_literal(c, 53) for c in cos_c]))
    out.append("inline constexpr double SinSeriesError = %s;" % up(sin_error))
    out.append("inline constexpr double CosSeriesError = %s;" % up(cos_error))
    out.append("")

    # The sum's error (TrigPair.h derives it): SumErrorOfS |S_j| + SumErrorOfProduct |C_j t|.
    u = mpf(2) ** -53
    error_s = parse(up(mpf("4.5") * u * z_max + parse(up(cos_error)) + mpf(2) ** -76))
    error_p = parse(up(mpf("2.5") * u * z_max + parse(up(sin_error)) + mpf(2) ** -76))
    out.append("// Bounds of the sum's error, derived in TrigPair.h: SumErrorOfS |S_j| + SumErrorOfProduct |C_j t|.")
    out.append("inline constexpr double SumErrorOfS = %s;" % up(error_s))
    out.append("inline constexpr double SumErrorOfProduct = %s;" % up(error_p))
    out.append("")

    rows, worst = [], mpf(0)
    for j in range(ENTRIES):
        v = sin(j * step)
        if j % (ENTRIES // 4) == 0:
            v = [mpf(0), mpf(1), mpf(0), mpf(-1)][j // (ENTRIES // 4)]  # exactly
        hi = rounded(v, 53)
        lo = rounded(v - hi, 53)
        head, tail = veltkamp(hi)
        # The checks TrigPair.h's bound rests on: the pair within 2^-104 of the sine, the
        # low part within half a unit of the high one, halves of 26 bits adding up to Hi.
        if v != 0:
            worst = max(worst, fabs(hi + lo - v) / fabs(v))
            assert fabs(lo) <= fabs(hi) * mpf(2) ** -53
        assert head + tail == hi and significant_bits(head) <= 26 and significant_bits(tail) <= 26
        rows.append((hi, lo, head, rounded(tail + lo, 53), relative(j, step, t_max, error_s, error_p)))
    assert worst <= mpf(2) ** -104, worst
    out.append("// Entry j: sin(j pi/128) = SinHi + SinLo and cos(j pi/128) = CosHi + CosLo, each within")
    out.append("// 2^%.1f of itself (0, 1 and -1 exactly), the two a sum S_j cos t + C_j sin t takes;" %
               float(log(worst, 2)))
    out.append("// CosHead is CosHi's Veltkamp head, of 26 bits, and CosTailLo = RN(CosHi - CosHead + CosLo).")
    out.append("// Relative bounds the error of the sum over |t| <= MaxReduced relative to its leading part.")
    out.append("struct TTrigEntry {\n    double SinHi, SinLo, Relative, CosHi, CosHead, CosTailLo;\n};\n")
    out.append("inline constexpr TTrigEntry TrigTable[%d] = {" % ENTRIES)
    for j, row in enumerate(rows):
        cos_row = rows[(j + ENTRIES // 4) % ENTRIES]
        fields = [hex_literal(row[0], 53), hex_literal(row[1], 53), short(row[4])]
        fields += [hex_literal(cos_row[i], 53) for i in (0, 2, 3)]
        out.append(wrapped("    {", fields, "},"))
    out.append("};")
    check(out, step, p1, p2, p3, rows, (reach, sin_error, cos_error))

    print("#pragma once")
    print("// Generated by TrigPairTables.py in this folder; do not edit by hand.\n")
    print("namespace graph2d::elementary {\n")
    print("\n".join(out))
    print("\n}  // namespace graph2d::elementary")


def wrapped(opening, fields, closing, width=120):
    """The fields in lines of at most width columns, continued under the first, as
    clang-format lays out a braced list."""
    lines, line = [], opening
    for i, field in enumerate(fields):
        text = field + (", " if i + 1 < len(fields) else closing)
        if len(line + text.rstrip()) > width:
            lines.append(line.rstrip())
            line = " " * len(opening)
        line += text
    return "\n".join(lines + [line])


def cos_tail(z_max):
    """c2 + c3 z, the best line for g(z) = (cos t - 1 + z/2) / z^2, and the bound of
    z^2 |g - c2 - c3 z| over 0 <= z <= z_max. g is convex (its second derivative is an
    alternating series with shrinking terms, led by 2/8!), and so is the error of any
    line: its largest values are at the ends, its least where its slope vanishes."""
    def g(z, derivative=0):
        total = mpf(0)
        for n in range(2 + derivative, 40):
            k = n - 2  # the power of z in the term
            coefficient = mpf(-1) ** n / factorial(2 * n)
            for d in range(derivative):
                coefficient *= k - d
            total += coefficient * z ** (k - derivative)
        return total

    slope = (g(z_max) - g(mpf(0))) / z_max
    inner = findroot(lambda z: g(z, 1) - slope, z_max / 2)
    gap = g(mpf(0)) + slope * inner - g(inner)  # the chord's greatest height above g
    c = [rounded(g(mpf(0)) - gap / 2, 53), rounded(slope, 53)]
    error = lambda z: g(z) - c[0] - c[1] * z
    least = findroot(lambda z: g(z, 1) - c[1], inner)
    assert 0 < least < z_max and g(least, 2) > 0 and g(mpf(0), 2) > 0 and g(z_max, 2) > 0
    worst = max(fabs(error(mpf(0))), fabs(error(z_max)), fabs(error(least)))
    return c, z_max**2 * worst * (1 + mpf(2) ** -20)


def relative(j, step, t_max, error_s, error_p):
    """A bound of error_s |S_j| + error_p |C_j t| over |t| <= t_max relative to the
    sum's leading part. Away from a zero of the sine the sum S_j cos t + C_j sin t =
    sin(j step + t) keeps its sign over the interval and |sin| is concave there, so its
    least magnitude is at an end; at j = 0 and 128 the sum is +-sin t >= |t| (1 - t^2/6).
    The leading part is within 2^-12 of the sum, and the factor 1 + 2^-9 covers that, the
    bound's own share of the sum and the rounding of the products by Relative."""
    if j % (ENTRIES // 2) == 0:
        ratio = error_p / (1 - t_max**2 / 6)
    else:
        theta = j * step
        least = min(fabs(sin(theta - t_max)), fabs(sin(theta + t_max)))
        assert sin(theta - t_max) * sin(theta + t_max) > 0
        ratio = (error_s * fabs(sin(theta)) + error_p * fabs(cos(theta)) * t_max) / least
    return parse(up(ratio * (1 + mpf(2) ** -9)))


def check(lines, step, p1, p2, p3, rows, errors):
    """Reads the written literals back and holds them to mpmath on their own."""
    values = {}
    for line in lines:
        if line.startswith("inline constexpr double ") and "[" not in line:
            name, text = line[len("inline constexpr double "):].rstrip(";").split(" = ")
            values[name] = parse(text)
    assert values["Step1"] == p1 and values["Step2"] == p2 and values["Step3"] == p3
    assert significant_bits(p1) <= HALF_BITS and significant_bits(p2) <= HALF_BITS
    assert values["Step2"] == multiple(values["Step2"], LOW_UNIT)
    assert fabs(values["Step1"] + values["Step2"] + values["Step3"] - step) <= mpf(2) ** -113
    assert fabs(values["InverseStep"] - 1 / step) <= mpf(2) ** -53 / step
    reach, sin_error, cos_error = errors
    assert values["MaxReduced"] > reach and values["MaxReduced"] < reach * (1 + mpf(2) ** -10)
    assert values["SinSeriesError"] >= sin_error and values["CosSeriesError"] >= cos_error
    table = [line.replace("\n", " ") for line in lines if line.startswith("    {")]
    assert len(table) == len(rows)
    for j, line in enumerate(table):
        sin_hi, sin_lo, bound, cos_hi, cos_head, cos_tail_lo = (parse(v) for v in line.strip(" {},").split(","))
        exact = sin(j * step)
        assert fabs(sin_hi + sin_lo - exact) <= mpf(2) ** -104 * fabs(exact) + mpf(2) ** -300, j
        cos_lo = cos_tail_lo - (cos_hi - cos_head)
        assert significant_bits(cos_head) <= 26 and fabs(cos_lo) <= fabs(cos_hi) * mpf(2) ** -52, j
        assert fabs(cos_hi + cos_lo - cos(j * step)) <= mpf(2) ** -78 * fabs(cos(j * step)) + mpf(2) ** -300, j
        assert 0 < bound < mpf(2) ** -60, j
    sys.stderr.write("TrigPairTables: constants and %d entries checked\n" % len(table))


if __name__ == "__main__":
    main()
