#include "orbanel/PolarTrace.h"

#include "graph2d/engine/Fault.h"
#include "graph2d/engine/elementary/Trigonometry.h"

#include <cmath>

namespace orbanel {

using graph2d::Extended;
using graph2d::Round;
using graph2d::TColor;
using graph2d::TWorldPoint;

namespace {

// 0.2 rounded to Extended: the quotient is that rounding.
constexpr Extended Fifth = Extended(1) / 5;

TColor Complement(TColor c) {
    return {static_cast<std::uint8_t>(255 - c.R), static_cast<std::uint8_t>(255 - c.G),
            static_cast<std::uint8_t>(255 - c.B)};
}

}  // namespace

bool StepReachesEnd(double t1, double t2, std::int32_t n) { return n == 0 || (t1 != t2 && (n > 0 || t1 > t2)); }

// The parameter accumulates by repeated addition, and the end is tested after the step
// against t2 plus that step: the curve overshoots t2 by up to two steps. It is seen
// growing, one picture per display refresh.
void TPolarTrace::Run() {
    if (!Evaluate()) return;
    p_ = PointAt();
    draw2D_.Canvas().MoveTo(draw2D_.ScreenX(p_.x), draw2D_.ScreenY(p_.y));
    q1_ = p_;
    v_ = Round(graph2d::DivideOrFault(Extended(settings_.T2) - settings_.T1, settings_.N));
    if (settings_.Rule == TParametrization::Arc) v_ = Round(Extended(v_) * 0.25);
    dt_ = Round(Fifth * v_);
    for (w_ = 0;;) {
        if (settings_.Rule != TParametrization::Plain) dt_ = Step();
        draw2D_.VarT = Round(Extended(draw2D_.VarT) + dt_);
        if (!Evaluate()) return;
        p_ = PointAt();
        draw2D_.Canvas().PenColor = draw2D_.CurveColor;
        PenTo(p_);
        ++w_;
        if (w_ % SectorSteps == 0 && settings_.Sectors) FillSector();
        if (repaints_.Due()) draw2D_.RepaintImage();
        if (!(Extended(draw2D_.VarT) <= Extended(settings_.T2) + dt_)) {
            draw2D_.RepaintImage();
            return;
        }
        if (w_ >= MaxSteps) {
            Stop(TooManyStepsMessage);
            return;
        }
    }
}

// r := f(VarT); an engine message ends the drawing, what was drawn stays.
bool TPolarTrace::Evaluate() {
    r_ = graph2d::EvaluateCompiled(draw2D_, draw2D_.CompiledProgram, draw2D_.ErrorText);
    if (draw2D_.ErrorText.empty()) return true;
    Stop(draw2D_.ErrorText);
    return false;
}

TWorldPoint TPolarTrace::PointAt() const {
    // The engine's own sine and cosine, the same on every processor.
    Extended sin, cos;
    graph2d::SinCosExtended(draw2D_.VarT, sin, cos);
    return {Round(Extended(r_) * cos), Round(Extended(r_) * sin)};
}

// The step at the last point: the arc rule looks at |r| only, so a negative radius
// still advances t. A radius of 0 is a division by zero, a step beyond a double the
// overflow.
double TPolarTrace::Step() const {
    if (settings_.Rule == TParametrization::Arc) return Round(graph2d::DivideOrFault(v_, graph2d::Fabs(Extended(r_))));
    return Round(graph2d::DivideOrFault(graph2d::DivideOrFault(v_, r_), r_));
}

void TPolarTrace::PenTo(const TWorldPoint& p) { draw2D_.Canvas().LineTo(draw2D_.ScreenX(p.x), draw2D_.ScreenY(p.y)); }

// The sector O, Q1 ... Q2 is bounded by the two radii and the curve in the current
// colour; the fill stops at exactly that colour and starts at the centroid of the
// triangle O, Q1, Q2. The next sector, in the complement, is bounded by its own colour.
void TPolarTrace::FillSector() {
    const TWorldPoint o{0, 0}, q2 = p_;
    const TColor c = draw2D_.CurveColor;
    draw2D_.DrawSegment(q1_, o, c);
    draw2D_.DrawSegment(q2, o, c);
    const Extended third = Extended(1) / 3;
    const TWorldPoint centroid{Round((Extended(q1_.x) + q2.x) * third), Round((Extended(q1_.y) + q2.y) * third)};
    graph2d::TCanvas& canvas = draw2D_.Canvas();
    canvas.BrushColor = c;
    draw2D_.PutPixel(o, c);
    canvas.FloodFill(draw2D_.ScreenX(centroid.x), draw2D_.ScreenY(centroid.y), c);
    q1_ = q2;
    draw2D_.CurveColor = Complement(c);
    canvas.MoveTo(draw2D_.ScreenX(p_.x), draw2D_.ScreenY(p_.y));
}

void TPolarTrace::Stop(const std::string& message) {
    draw2D_.RepaintImage();
    graph2d::App().ShowErrorBox(&draw2D_, message);
}

}  // namespace orbanel
