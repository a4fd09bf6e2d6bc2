#pragma once
// The tracing of a polar curve r = f(t): the point of the angle t is (r cos t, r sin t),
// the angle advances by the step of the chosen parametrization, and the curve grows one
// segment per step. With sectors, every 50 steps the area swept since the last sector
// is closed by two radii and filled, the colour flipping to its complement each time.

#include "graph2d/Graph2d.h"

#include <cstdint>

namespace orbanel {

enum class TParametrization {
    Plain,  // equal steps of t
    Arc,    // steps of equal circular arc |r| dt
    Area,   // steps sweeping equal area r^2 dt / 2
};

struct TTraceSettings {
    double T1 = 0, T2 = 0;
    std::int32_t N = 0;  // segments: sets the base step (t2 - t1) / n
    TParametrization Rule = TParametrization::Plain;
    bool Sectors = false;
};

inline constexpr int SectorSteps = 50;
// Tiny steps (a huge radius under the arc rule, a huge count) would take practically
// forever, and the drawing processes no messages: it stops after this many.
inline constexpr int MaxSteps = 1'000'000;
inline constexpr const char* TooManyStepsMessage =
    "Kreslení zastaveno po milionu kroků: krok parametru je příliš malý.";

// A step of zero, or one leading away from t2 while t1 lies below it, would never end
// the loop; a count of 0 is left to the division, which faults.
bool StepReachesEnd(double t1, double t2, std::int32_t n);
inline constexpr const char* NoEndMessage = "Krok parametru t je nulový nebo nevede k t2.";

// One drawing on the plot window, from its CompiledProgram, starting at its VarT.
// An engine message or the step limit ends it in the error box; faults propagate.
class TPolarTrace {
public:
    TPolarTrace(graph2d::TDraw2D& draw2D, const TTraceSettings& settings) : draw2D_(draw2D), settings_(settings) {}
    void Run();

private:
    bool Evaluate();
    graph2d::TWorldPoint PointAt() const;
    double Step() const;
    void PenTo(const graph2d::TWorldPoint& p);
    void FillSector();
    void Stop(const std::string& message);

    graph2d::TDraw2D& draw2D_;
    const TTraceSettings settings_;
    double v_ = 0, dt_ = 0, r_ = 0;  // base step, current step, radius of the last point
    graph2d::TWorldPoint p_, q1_;    // the last point; the start of the current sector
    int w_ = 0;                      // steps taken
    graph2d::TRepaintPacer repaints_;
};

}  // namespace orbanel
