// The drawing run shared by the drawing buttons, and the axes it draws.
#include "lumora/ControlPanel.h"
#include "lumora/Messages.h"

namespace lumora {

using graph2d::App;

namespace {
constexpr graph2d::TColor AxisColor{255, 0, 0};

// a + b formed in Extended and rounded once to a double, as the x87 adds.
double RoundedSum(graph2d::Extended a, graph2d::Extended b) { return static_cast<double>(a + b); }

// 0.05 rounded to Extended: the quotient is that rounding.
constexpr graph2d::Extended Twentieth = graph2d::Extended(1) / 20;
}  // namespace

// Only an increasing view reaches the plot window's fields: a run paused outside this
// one goes on with them, and every tracing loop relies on them.
bool TControl_Panel::ReadView() {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    graph2d::TDraw2D& d = *Draw2D;
    if (!d.ReadField(*EditX1, x1) || !d.ReadField(*EditX2, x2) || !d.ReadField(*EditY1, y1) ||
        !d.ReadField(*EditY2, y2))
        return false;
    if (!(x1 < x2 && y1 < y2)) {
        Refuse(d, messages::BadView);
        return false;
    }
    d.ViewX1 = x1;
    d.ViewX2 = x2;
    d.ViewY1 = y1;
    d.ViewY2 = y2;
    return true;
}

bool TControl_Panel::ReadFamily() {
    return Draw2D->ReadField(*Editk1, K1) && Draw2D->ReadField(*EditK2, K2) && Draw2D->ReadField(*Edithk, Hk);
}

// The first curve is always drawn: k is tested after its step. Between curves the
// window works (a second run may start inside this one and share its view and family);
// the axes style and "pohyb" are read afresh at each curve, the bounds only here.
void TControl_Panel::DrawingRun(TCurveKind& curve) {
    graph2d::ClearStop();
    if (!ReadView() || !curve.ReadInterval() || !ReadFamily()) return;
    Draw2D->SetView(Draw2D->ViewX1, Draw2D->ViewX2, Draw2D->ViewY1, Draw2D->ViewY2);
    curve.BeforeAxes(Motion());
    DrawAxes();
    if (!curve.Prepare()) return;

    graph2d::TFramePacer pacer;  // motion shows each member of the family for a display refresh
    Draw2D->VarK = K1;
    do {
        if (!curve.Trace()) return;
        Draw2D->RepaintImage();
        if (Motion())
            pacer.NextFrame();
        else
            App().ProcessMessages();
        if (graph2d::StopAsked()) return;
        if (Motion()) {
            Draw2D->ClearPlot(graph2d::White);
            DrawAxes();
        }
        Draw2D->VarK = RoundedSum(Draw2D->VarK, Hk);
    } while (!(Draw2D->VarK > K2));

    // Motion ends on the curve for the first k beyond the family, on the plot just cleared.
    if (!Motion()) return;
    if (!curve.Trace()) return;
    Draw2D->RepaintImage();
    App().ProcessMessages();
}

void TControl_Panel::DrawAxes() {
    const double x1 = Draw2D->ViewX1, x2 = Draw2D->ViewX2, y1 = Draw2D->ViewY1, y2 = Draw2D->ViewY2;
    switch (graph2d::CheckedIndex({RadioButton1, RadioButton2, RadioButton3})) {
        case 0:  // the x axis once more on top of the y axis's grid lines
            Draw2D->DrawXAxis(x1, x2, 0, AxisColor);
            Draw2D->DrawYAxis(y1, y2, 0, AxisColor);
            Draw2D->DrawHorizontal(x1, x2, 0, AxisColor);
            break;
        case 1: {  // scales 5 % inside the lower and the left edge, ending 5 % before the others
            const graph2d::Extended mx = Twentieth * (graph2d::Extended(x2) - x1);
            const graph2d::Extended my = Twentieth * (graph2d::Extended(y2) - y1);
            Draw2D->DrawXAxis(RoundedSum(x1, mx), RoundedSum(x2, -mx), RoundedSum(y1, my), AxisColor);
            Draw2D->DrawYAxis(RoundedSum(y1, my), RoundedSum(y2, -my), RoundedSum(x1, mx), AxisColor);
            Draw2D->DrawHorizontal(RoundedSum(x1, mx), RoundedSum(x2, -mx), RoundedSum(y1, my), AxisColor);
            break;
        }
        default:
            break;
    }
}

}  // namespace lumora
