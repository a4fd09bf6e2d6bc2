// The arc functions: the arctangent of x, and arcsin x as that of x / sqrt(1 - x^2),
// each arctangent the exact value rounded to Extended.

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/elementary/Quadruple.h"

namespace graph2d {

namespace {
Extended ArcsinCore(double x) {
    const Extended e = x;
    return elementary::ArctanQuad(e / Sqrt(1 - e * e));
}
}  // namespace

double Arctan(double x) { return Round(elementary::ArctanQuad(x)); }

const char* Arcsin(double x, double& out) {
    if (std::fabs(x) < 1)
        out = Round(ArcsinCore(x));
    else if (x == -1)
        out = Round(-PiExtended / 2);
    else if (x == 1)
        out = Round(PiExtended / 2);
    else
        return messages::BadArcsinArgument;
    return nullptr;
}

const char* Arccos(double x, double& out) {
    if (std::fabs(x) < 1)
        out = Round(PiExtended / 2 - ArcsinCore(x));
    else if (x == -1)
        out = Round(PiExtended);
    else if (x == 1)
        out = 0;
    else
        return messages::BadArccosArgument;
    return nullptr;
}

}  // namespace graph2d
