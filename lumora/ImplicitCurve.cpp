/*
 * Samples F over the whole view and marks its sign changes as pixels. Prepare compiles the formula
 * and lays out the sample places and the grid; Trace relies on all three, so it may run only after
 * Prepare has succeeded. Trace fills the grid on several threads, then draws from the calling
 * thread.
 */
#include "lumora/ImplicitCurve.h"

#include "graph2d/engine/Compiler.h"
#include "graph2d/engine/elementary/Extended.h"

namespace lumora {

namespace {
constexpr graph2d::TColor AxisColor{255, 0, 0};

double PixelStep(double from, double to, int pixels) {
    return static_cast<double>((graph2d::Extended(to) - from) / pixels);
}
}  // namespace

void TImplicitCurve::BeforeAxes(bool motion) {
    if (!motion) return;
    draw2D_.DrawXAxis(draw2D_.ViewX1, draw2D_.ViewX2, 0, AxisColor);
    draw2D_.DrawYAxis(draw2D_.ViewY1, draw2D_.ViewY2, 0, AxisColor);
}

// The formula is read here only: an edit during a pause applies to the next run.
bool TImplicitCurve::Prepare() {
    const int w = draw2D_.PlotWidth(), h = draw2D_.PlotHeight();
    const double dx = PixelStep(draw2D_.ViewX1, draw2D_.ViewX2, w);
    const double dy = PixelStep(draw2D_.ViewY1, draw2D_.ViewY2, h);
    graph2d::CompileExpression(draw2D_, f_.Text(), draw2D_.ErrorText, program_);
    if (graph2d::ReportError(draw2D_)) return false;
    places_ = GridPlaces(draw2D_.ViewX1, draw2D_.ViewX2, draw2D_.ViewY1, dx, dy, w, h);
    grid_.Allocate(w, h);
    return true;
}

bool TImplicitCurve::Trace() {
    const TEngineFormula formula{draw2D_, &program_};
    // The formula works on its own copy of the variables but points at program_, which must stay
    // unchanged until FillGrid returns.
    const std::optional<TGridFailure> failure = FillGrid(grid_, places_, formula, GridThreads());
    if (failure) {
        // Set before either way out, so a rethrown fault also leaves the variables at the failing
        // point.
        LeaveVariablesAt(failure->Column, failure->Row);
        if (failure->Fault) std::rethrow_exception(failure->Fault);
        draw2D_.ErrorText = failure->Message;
        graph2d::ReportError(draw2D_);
        return false;
    }
    // Columns fill from the bottom row up, so the last point is row 0 of the last column; without
    // places the index would be -1.
    if (!places_.X.empty() && !places_.Y.empty()) LeaveVariablesAt(static_cast<int>(places_.X.size()) - 1, 0);
    const graph2d::TColor color = draw2D_.CurveColor;
    MarkSignChanges(grid_, [this, color](int c, int j) { draw2D_.PutPixel(c, j, color); });
    return true;
}

void TImplicitCurve::LeaveVariablesAt(int column, int row) {
    draw2D_.VarX = places_.X[column];
    draw2D_.VarY = places_.Y[row];
}

}  // namespace lumora
