"""What the scripts that write the elementary functions' tables share: rounding in
mpmath, significant bits, the hexadecimal literals written and read back, the arrays'
layout, and the weighted minimax fit by the Remez exchange. Each script sets mpmath's
precision itself, which these compute in."""
import re

from mpmath import mpf, matrix, lu_solve, linspace, cos, log, pi, fabs, sign, floor, ceil, nint

TINY = mpf(2) ** -60  # closer to 0 the quotients fitted lose their digits: use their limits


def exponent(v):
    """The exponent of v != 0: 2^e <= |v| < 2^(e + 1)."""
    return int(floor(log(fabs(v), 2)))


def rounded(v, bits):
    """v rounded to the nearest number with the given significant bits."""
    if v == 0:
        return mpf(0)
    scale = mpf(2) ** (bits - 1 - exponent(v))
    return nint(v * scale) / scale


def rounded_up(v, bits):
    """v > 0 rounded up to the given significant bits."""
    scale = mpf(2) ** (bits - 1 - exponent(v))
    return ceil(v * scale) / scale


def multiple(v, e):
    """v rounded to the nearest multiple of 2^e."""
    return nint(v / mpf(2) ** e) * mpf(2) ** e


def significant_bits(v):
    """The number of significant bits of v."""
    if v == 0:
        return 0
    m = fabs(v)
    while m != nint(m):
        m *= 2
    n = int(m)
    while n % 2 == 0:
        n //= 2
    return n.bit_length()


def hex_literal(v, bits):
    """Exact hexadecimal literal of v, which must have at most `bits` significant bits."""
    if v == 0:
        return "0.0"
    e = exponent(v) - (bits - 1)
    m = v / mpf(2) ** e
    assert m == nint(m) and abs(int(m)) < 2 ** bits, v
    m = int(m)
    return "%s0x%Xp%d" % ("-" if m < 0 else "", abs(m), e)


def parse(text):
    """The exact value of a literal as the scripts write them: 0.0, 0xMpE or 0x1.FFFpE."""
    text = text.strip()
    if text == "0.0":
        return mpf(0)
    m = re.fullmatch(r"(-?)0x([0-9A-F]+)(?:\.([0-9A-F]+))?p(-?\d+)", text)
    assert m, text
    fraction = m.group(3) or ""
    v = int(m.group(2) + fraction, 16) * mpf(2) ** (int(m.group(4)) - 4 * len(fraction))
    return -v if m.group(1) else v


def array(kind, name, literals):
    """An array's definition laid out as clang-format lays it out: on one line where it
    fits, else five or more values packed on one line where they fit, else one a line."""
    line = "inline constexpr %s %s[] = {%s};" % (kind, name, ", ".join(literals))
    packed = "    %s," % ", ".join(literals)
    if len(line) <= 120:
        return line
    if len(literals) >= 5 and len(packed) <= 120:
        return "inline constexpr %s %s[] = {\n%s\n};" % (kind, name, packed)
    return "inline constexpr %s %s[] = {\n%s\n};" % (kind, name, "\n".join("    %s," % v for v in literals))


def remez(f, w, a, b, n, iterations=40, grid=3000):
    """Polynomial c of degree n minimising max |w(x) (f(x) - c(x))| on [a, b]."""
    points = [(a + b) / 2 - (b - a) / 2 * cos(pi * (i + mpf("0.37")) / (n + mpf("1.74"))) for i in range(n + 2)]
    xs = linspace(a, b, grid)
    for _ in range(iterations):
        system, rhs = matrix(n + 2, n + 2), matrix(n + 2, 1)
        for i, x in enumerate(points):
            for j in range(n + 1):
                system[i, j] = x ** j
            system[i, n + 1] = (-1) ** i / max(w(x), mpf("1e-40"))
            rhs[i] = f(x)
        solution = lu_solve(system, rhs)
        c = [solution[j] for j in range(n + 1)]
        errors = [w(x) * (f(x) - sum(cj * x ** j for j, cj in enumerate(c))) for x in xs]
        extrema = []
        for i, e in enumerate(errors):
            left = errors[i - 1] if i > 0 else None
            right = errors[i + 1] if i + 1 < len(errors) else None
            if (left is None or fabs(e) >= fabs(left)) and (right is None or fabs(e) >= fabs(right)):
                if extrema and sign(extrema[-1][1]) == sign(e):
                    if fabs(e) > fabs(extrema[-1][1]):
                        extrema[-1] = (xs[i], e)
                else:
                    extrema.append((xs[i], e))
        while len(extrema) > n + 2:
            extrema.pop(0 if fabs(extrema[0][1]) < fabs(extrema[-1][1]) else -1)
        if len(extrema) < n + 2:
            break
        points = [x for x, _ in extrema]
    return c
