#include "zitbel/ControlPanel.h"

namespace zitbel {

TForm1* Form1 = nullptr;
graph2d::TDraw2D* Draw2D = nullptr;

namespace {
// "Exit" lets a running animation go on until "Stop"; the program ends after it.
const graph2d::TControlForm Form{
    "Control", 108, 51, 134, 179, {"MS Sans Serif", 11}, std::nullopt, graph2d::TExitKind::QuitsWhenIdle};
}  // namespace

TForm1::TForm1() : TControlWindow(Form1, Draw2D, Form, "Form1") {
    using graph2d::AddButton;
    using enum graph2d::THandlerKind;
    Button1 = AddButton(*this, "Button1", "Brownian Motion", {8, 8, 105, 33}, Draws, [this] { BrownuvPohyb(); });
    Button2 = AddButton(*this, "Button2", "Stop", {8, 48, 105, 33}, Stops, [this] { SetStop(); });
    Button3 = AddButton(*this, "Button3", "Exit", {8, 88, 105, 33}, Ends, [this] { Finish(); });
    RunCreation([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    graph2d::TPlotWindowRow row{PlotForm};
    row.Width = PlotSize;
    row.Height = PlotSize;
    row.BackgroundKind = graph2d::TPlotWindowRow::ClearPlot;
    row.Background = zitbel::Background;
    row.Caption = "Brown motion";
    row.MoveTo = graph2d::TPoint{250, 45};
    CreatePlotWindow(row);
}

void TForm1::BrownuvPohyb() {
    StartRun();
    graph2d::TFramePacer pacer;
    for (;;) {
        MoveParticles();
        DrawBall();
        Draw2D->RepaintImage();
        pacer.NextFrame();
        ClearFrame();
        if (graph2d::StopAsked()) break;
    }
}

void TForm1::SetStop() { graph2d::AskStop(); }

void TForm1::StartRun() {
    graph2d::ClearStop();
    graph2d::TCanvas& canvas = Draw2D->Canvas();
    canvas.PenColor = Yellow;
    canvas.BrushColor = Yellow;
    Ball = {PlotSize / 2, PlotSize / 2};
    PlaceParticles();
}

void TForm1::PlaceParticles() {
    for (graph2d::TPixelPoint& p : Particles) {
        p.x = static_cast<std::int32_t>(PlotSize * Random());
        p.y = static_cast<std::int32_t>(PlotSize * Random());
    }
}

// Each particle is drawn where it stands, then jumps; the picture of a frame shows
// the particles before their jumps.
void TForm1::MoveParticles() {
    Draw2D->Canvas().BrushColor = Yellow;
    TSums sums;
    for (graph2d::TPixelPoint& p : Particles) {
        Draw2D->PutPixel(p.x, p.y, ParticleColor);
        const std::int32_t dx = RandomJump();
        const std::int32_t dy = RandomJump();
        JumpParticle(p, dx, dy, Ball, sums);
    }
    MoveBall(Ball, sums);
}

// The pen is still the yellow of the run's start.
void TForm1::DrawBall() {
    Draw2D->Canvas().Ellipse(Ball.x - BallRadius, Ball.y - BallRadius, Ball.x + BallRadius, Ball.y + BallRadius);
}

// The yellow frame line along columns and rows 0 and 498 bounds the fill; column and
// row 499 lie outside the rectangle and keep their pixels.
void TForm1::ClearFrame() {
    graph2d::TCanvas& canvas = Draw2D->Canvas();
    canvas.BrushColor = zitbel::Background;
    canvas.Rectangle(0, 0, PlotSize - 1, PlotSize - 1);
    canvas.FloodFill(Ball.x, Ball.y, Yellow);
}

}  // namespace zitbel
