#pragma once
// The curve F(x, y) = 0 of the "0 = " panel, traced over the whole view: F is sampled
// once per pixel and the pixels where it changes sign are marked, all at once.

#include "graph2d/engine/Program.h"
#include "graph2d/kit/Controls.h"
#include "graph2d/plot/Draw2D.h"
#include "lumora/CurveKind.h"
#include "lumora/ImplicitGrid.h"

namespace lumora {

class TImplicitCurve : public TCurveKind {
public:
    TImplicitCurve(graph2d::TDraw2D& draw2D, const graph2d::TEdit& f) : TCurveKind(draw2D), f_(f) {}
    // In motion, plain axes on the first frame only, whatever the style.
    void BeforeAxes(bool motion) override;
    // The pixel steps, the grid and the formula, once for the whole family.
    bool Prepare() override;
    // The whole grid first: a point that fails ends the run with nothing of this curve.
    bool Trace() override;

private:
    // The variables as a plain loop over the grid would leave them: at its last point.
    void LeaveVariablesAt(int column, int row);

    const graph2d::TEdit& f_;
    // The run's own: a run started in a pause of this one does not change them.
    graph2d::TCompiledProgram program_;
    TGridPlaces places_;
    TImplicitGrid grid_;
};

}  // namespace lumora
