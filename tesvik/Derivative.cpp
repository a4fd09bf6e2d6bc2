#include "tesvik/Derivative.h"

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Evaluator.h"

namespace tesvik {
namespace {

// 1e-10 rounded to Extended: the quotient is that rounding.
constexpr graph2d::Extended Step = graph2d::Extended(1) / 1e10;

// Gives VarX back its value when the quotient is done, however it ends.
class TKeepVarX {
public:
    explicit TKeepVarX(graph2d::TFormulaContext& context) : context_(context), saved_(context.VarX) {}
    ~TKeepVarX() { context_.VarX = saved_; }
    TKeepVarX(const TKeepVarX&) = delete;
    TKeepVarX& operator=(const TKeepVarX&) = delete;

private:
    graph2d::TFormulaContext& context_;
    double saved_;
};

}  // namespace

double Derivative(graph2d::TFormulaContext& context, const std::string& text, double x, std::string& errorText) {
    const TKeepVarX keep(context);
    context.VarX = x;
    const double f0 = graph2d::EvaluateExpression(context, text, errorText);
    if (!errorText.empty()) return 0;
    context.VarX = static_cast<double>(static_cast<graph2d::Extended>(x) + Step);
    const double f1 = graph2d::EvaluateExpression(context, text, errorText);
    if (!errorText.empty()) return 0;
    return graph2d::Round((static_cast<graph2d::Extended>(f1) - f0) * 1e10);
}

}  // namespace tesvik
