"""What the scripts that write the elementary functions' tables share: rounding in
mpmath, significant bits, and the weighted minimax fit by the Remez exchange. Each script
sets mpmath's precision itself, which these compute in."""
from mpmath import mpf, matrix, lu_solve, linspace, cos, log, pi, fabs, sign, floor, nint


def rounded(v, bits):
    """v rounded to the nearest number with the given significant bits."""
    if v == 0:
        return mpf(0)
    e = int(floor(log(fabs(v), 2)))
    scale = mpf(2) ** (bits - 1 - e)
    return nint(v * scale) / scale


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
