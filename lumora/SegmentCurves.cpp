#include "lumora/SegmentCurves.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/elementary/Trigonometry.h"
#include "lumora/Messages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

using graph2d::TWorldPoint;

namespace {

// 0.002 rounded to Extended: the quotient is that rounding.
constexpr graph2d::Extended FiveHundredthPart = graph2d::Extended(1) / 500;

// The step is 1/500 of a width, formed with a 64-bit mantissa.
double FiveHundredth(double from, double to) {
    return static_cast<double>(FiveHundredthPart * (graph2d::Extended(to) - from));
}

// A sample too near a pole has no pixel within 32 bits: its segments are left out and
// the curve goes on, rather than one point ending the whole family.
void DrawSegment(graph2d::TDraw2D& draw2D, const TWorldPoint& p1, const TWorldPoint& p2, graph2d::TColor c) {
    try {
        draw2D.DrawSegment(p1, p2, c);
    } catch (const graph2d::InvalidOperationFault&) {
    }
}

}  // namespace

// Each step must move the sum by more than half a step everywhere on the interval
// (a step above the spacing of doubles at its largest end), so the count is bounded.
bool SamplingEnds(double s1, double s2, double ds) {
    if (s1 > s2) return true;
    if (!(ds > 0)) return false;
    const graph2d::Extended steps = (graph2d::Extended(s2) - s1) / ds;
    const double largest = std::max(std::fabs(s1), std::fabs(s2));
    const double spacing = std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
    return steps <= MaxSamples && ds > spacing;
}

bool TSegmentCurve::SetSampling(double s1, double s2, double ds) {
    if (!SamplingEnds(s1, s2, ds)) {
        Refuse(draw2D_, messages::TooManySamples);
        return false;
    }
    s1_ = s1;
    s2_ = s2;
    ds_ = ds;
    return true;
}

// The test comes after the step: the last segment ends at the first sample beyond s2,
// and there is always at least one segment.
bool TSegmentCurve::Trace() {
    ReadFormulas();
    const graph2d::TColor color = draw2D_.CurveColor;
    double& s = Variable();
    s = s1_;
    TWorldPoint p1;
    if (!Sample(p1)) return false;
    do {
        s = static_cast<double>(graph2d::Extended(s) + ds_);
        TWorldPoint p2;
        if (!Sample(p2)) return false;
        DrawSegment(draw2D_, p1, p2, color);
        p1 = p2;  // the next segment's start: the same variables give the same sample
    } while (!(s > s2_));
    return true;
}

bool TSegmentCurve::Value(const TCurveFormula& formula, double& value) {
    value = formula.Evaluate();
    return !graph2d::ReportError(draw2D_);
}

TFunctionCurve::TFunctionCurve(graph2d::TDraw2D& draw2D, const TFields& fields)
    : TSegmentCurve(draw2D), fields_(fields), f_(draw2D) {}

// The step follows the view, not the domain; the domain is read after the axes.
bool TFunctionCurve::Prepare() {
    const double dx = FiveHundredth(draw2D_.ViewX1, draw2D_.ViewX2);
    double x1 = 0, x2 = 0;
    if (!draw2D_.ReadField(fields_.X1, x1) || !draw2D_.ReadField(fields_.X2, x2)) return false;
    return SetSampling(x1, x2, dx);
}

double& TFunctionCurve::Variable() { return draw2D_.VarX; }

void TFunctionCurve::ReadFormulas() { f_.Compile(fields_.F.Text()); }

bool TFunctionCurve::Sample(TWorldPoint& p) {
    p.x = draw2D_.VarX;
    return Value(f_, p.y);
}

bool TParameterCurve::ReadInterval() {
    double t1 = 0, t2 = 0;
    if (!draw2D_.ReadField(interval_.T1, t1) || !draw2D_.ReadField(interval_.T2, t2)) return false;
    if (t1 == t2) {
        Refuse(draw2D_, messages::EmptyInterval);
        return false;
    }
    return SetSampling(t1, t2, FiveHundredth(t1, t2));
}

double& TParameterCurve::Variable() { return draw2D_.VarT; }

TParametricCurve::TParametricCurve(graph2d::TDraw2D& draw2D, const TFields& fields, const TInterval& interval)
    : TParameterCurve(draw2D, interval), fields_(fields), x_(draw2D), y_(draw2D) {}

void TParametricCurve::ReadFormulas() {
    x_.Compile(fields_.X.Text());
    y_.Compile(fields_.Y.Text());
}

bool TParametricCurve::Sample(TWorldPoint& p) { return Value(x_, p.x) && Value(y_, p.y); }

TPolarCurve::TPolarCurve(graph2d::TDraw2D& draw2D, const TFields& fields, const TInterval& interval)
    : TParameterCurve(draw2D, interval), fields_(fields), r_(draw2D) {}

void TPolarCurve::ReadFormulas() { r_.Compile(fields_.R.Text()); }

bool TPolarCurve::Sample(TWorldPoint& p) {
    // The engine's own sine and cosine: the C library's long double ones run on the
    // processor's instructions, whose last bit differs between processors.
    graph2d::Extended sin, cos;
    graph2d::SinCosExtended(draw2D_.VarT, sin, cos);
    double r = 0;
    if (!Value(r_, r)) return false;
    p.x = static_cast<double>(cos * r);
    if (!Value(r_, r)) return false;
    p.y = static_cast<double>(sin * r);
    return true;
}

}  // namespace lumora
