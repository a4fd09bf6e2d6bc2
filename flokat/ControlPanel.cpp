/*
 * Draws the Koch curve one step at a time, driven by three buttons. A single handler runs the
 * whole construction: for each step it clears the plot, draws the curve afresh by recursion from
 * the base line, then handles messages until another handler sets the shared flag. The plot window
 * must exist before drawing starts.
 */
#include "flokat/ControlPanel.h"

namespace flokat {

using graph2d::Extended;
using graph2d::TColor;
using graph2d::TWorldPoint;

TControlPanel* ControlPanel = nullptr;
graph2d::TDraw2D* Draw2D = nullptr;

namespace {
// Indexed by the step number, so it needs an entry for each step that KochCurve loops over.
constexpr TColor StepColors[] = {{0, 0, 0},   {200, 0, 0}, {0, 150, 0}, {0, 0, 200},
                                 {200, 0, 0}, {0, 150, 0}, {0, 0, 200}};
}

namespace {
const graph2d::TControlForm Form{"Control Panel", 4, 2, 245, 112, {"MS Sans Serif", 6}, TColor{240, 240, 240}};
}

TControlPanel::TControlPanel() : TControlWindow(ControlPanel, Draw2D, Form, "ControlPanel") {
    using graph2d::AddButton;
    using enum graph2d::THandlerKind;
    Button1 = AddButton(*this, "Button1", "Draw", {7, 13, 59, 33}, Draws, [this] { KochCurve(); });
    Button3 = AddButton(*this, "Button3", "Continue", {80, 13, 65, 33}, Stops, [this] { Continue(); });
    Button2 = AddButton(*this, "Button2", "Exit", {160, 13, 65, 33}, Ends, [this] { Finish(); });
    RunCreation([this] { SetDraw2D(); });
}

// A borderless plot of 1000 x 500 pixels without a title bar.
void TControlPanel::SetDraw2D() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Settings.Segment = graph2d::TSegmentForm::Pixel;
    row.Width = 1000;
    row.Height = 500;
    row.BackgroundKind = graph2d::TPlotWindowRow::ClearPlot;
    row.Frameless = true;
    CreatePlotWindow(row);
}

void TControlPanel::KochCurve() {
    Draw2D->ViewX1 = -9;
    Draw2D->ViewX2 = 9;
    Draw2D->ViewY1 = -9;
    // Gives both axes the same scale, so the bumps stay equilateral: at 1000 x 500 pixels, 18 *
    // 500 / 1000 - 9 = 0.
    Draw2D->ViewY2 = static_cast<double>(
        (Extended(Draw2D->ViewX2) - Draw2D->ViewX1) * Draw2D->PlotHeight() / Draw2D->PlotWidth() + Draw2D->ViewY1);
    Draw2D->SetView(Draw2D->ViewX1, Draw2D->ViewX2, Draw2D->ViewY1, Draw2D->ViewY2);

    // The base runs from right to left, which makes the right of its direction point up, into the
    // view.
    const TWorldPoint a{8, -8}, b{-8, -8};
    for (int step = 0; step <= 6; ++step) {
        Draw2D->ClearPlot(graph2d::White);
        KochSegment(a, b, step, StepColors[step]);
        // Pixel segments go straight into the bitmap's rows and do not show by themselves.
        Draw2D->RepaintImage();
        // Reset after the drawing, so that an earlier press cannot skip this wait.
        ContinueFlag = false;
        while (!ContinueFlag) graph2d::App().AwaitMessages();
    }
}

void TControlPanel::Continue() { ContinueFlag = true; }

// Each segment becomes four of a third of its length, the middle two the sides of an
// equilateral bump on the right of the direction P -> Q. The same doubles are passed
// on as end points, so neighbouring segments meet in the same pixel.
void TControlPanel::KochSegment(const TWorldPoint& p, const TWorldPoint& q, int depth, TColor colour) {
    // Step 6 gets here 4^6 = 4096 times.
    if (depth == 0) {
        Draw2D->DrawSegment(p, q, colour);
        return;
    }
    static const Extended third = Extended(1) / 3;
    static const Extended sqrt3 = graph2d::Sqrt(Extended(3));
    const TWorldPoint p1{static_cast<double>(p.x + (Extended(q.x) - p.x) * third),
                         static_cast<double>(p.y + (Extended(q.y) - p.y) * third)};
    const TWorldPoint p3{static_cast<double>(p.x + (Extended(q.x) - p.x) * 2 * third),
                         static_cast<double>(p.y + (Extended(q.y) - p.y) * 2 * third)};
    const TWorldPoint m{static_cast<double>((Extended(p.x) + q.x) * 0.5),
                        static_cast<double>((Extended(p.y) + q.y) * 0.5)};
    // The tip is the midpoint plus P3 - P1 turned a quarter clockwise and scaled by sqrt(3) / 2,
    // the triangle's height. On the base line: -8 + 0.866 * 5.333 = -3.38.
    const TWorldPoint p2{static_cast<double>(m.x + sqrt3 * (Extended(p3.y) - p1.y) * 0.5),
                         static_cast<double>(m.y + sqrt3 * (Extended(p1.x) - p3.x) * 0.5)};
    KochSegment(p, p1, depth - 1, colour);
    KochSegment(p1, p2, depth - 1, colour);
    KochSegment(p2, p3, depth - 1, colour);
    KochSegment(p3, q, depth - 1, colour);
}

}  // namespace flokat
