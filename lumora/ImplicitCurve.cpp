#include "lumora/ImplicitCurve.h"

#include "graph2d/engine/Compiler.h"
#include "lumora/ControlPanel.h"

namespace lumora {

namespace {
constexpr graph2d::TColor AxisColor{255, 0, 0};

double PixelStep(double from, double to, int pixels) {
    return static_cast<double>((static_cast<long double>(to) - from) / pixels);
}
}  // namespace

void TImplicitCurve::BeforeAxes() {
    if (!panel_.Motion()) return;
    Draw2D->DrawXAxis(Draw2D->ViewX1, Draw2D->ViewX2, 0, AxisColor);
    Draw2D->DrawYAxis(Draw2D->ViewY1, Draw2D->ViewY2, 0, AxisColor);
}

// The formula is read here only: an edit during a pause applies to the next run.
bool TImplicitCurve::Prepare() {
    const int w = Draw2D->PlotWidth(), h = Draw2D->PlotHeight();
    const double dx = PixelStep(Draw2D->ViewX1, Draw2D->ViewX2, w);
    const double dy = PixelStep(Draw2D->ViewY1, Draw2D->ViewY2, h);
    graph2d::CompileExpression(*Draw2D, panel_.EditImpl->Text(), Draw2D->ErrorText, program_);
    if (graph2d::ReportError(*Draw2D)) return false;
    places_ = GridPlaces(Draw2D->ViewX1, Draw2D->ViewX2, Draw2D->ViewY1, dx, dy, w, h);
    grid_.Allocate(w, h);
    return true;
}

bool TImplicitCurve::Trace() {
    const TEngineFormula formula{*Draw2D, &program_};
    const std::optional<TGridFailure> failure = FillGrid(grid_, places_, formula, GridThreads());
    if (failure) {
        LeaveVariablesAt(failure->Column, failure->Row);
        if (failure->Fault) std::rethrow_exception(failure->Fault);
        Draw2D->ErrorText = failure->Message;
        graph2d::ReportError(*Draw2D);
        return false;
    }
    if (!places_.X.empty() && !places_.Y.empty()) LeaveVariablesAt(static_cast<int>(places_.X.size()) - 1, 0);
    const graph2d::TColor color = Draw2D->CurveColor;
    MarkSignChanges(grid_, [color](int c, int j) { Draw2D->PutPixel(c, j, color); });
    return true;
}

void TImplicitCurve::LeaveVariablesAt(int column, int row) {
    Draw2D->VarX = places_.X[column];
    Draw2D->VarY = places_.Y[row];
}

}  // namespace lumora
