#pragma once
// The numerical derivative: a forward difference quotient of the formula as typed.
// Plain C++ over the engine; knows no window.

#include "graph2d/engine/FormulaContext.h"

#include <string>

namespace tesvik {

// (f(x + h) - f(x)) * 10^10, where x + h is x + 10^-10 rounded to a double. The factor
// stays exactly 10^10 whatever that rounding made of the step, so from |x| = 2^20 on,
// where x + h is x again, the quotient is 0. A failure of f at x or at x + h leaves
// its message in errorText (the value then means nothing); a quotient beyond the range
// of a double is the overflow fault. VarX is given back its value in every case.
double Derivative(graph2d::TFormulaContext& context, const std::string& text, double x, std::string& errorText);

}  // namespace tesvik
