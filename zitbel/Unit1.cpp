#include "zitbel/Unit1.h"

namespace zitbel {

TForm1* Form1 = nullptr;
graph2d::TDraw2D* Draw2D = nullptr;
bool StopFlag = false;

TForm1::TForm1() {
    Form1 = this;
    setWindowTitle("Control");
    graph2d::SetFormFont(*this, "MS Sans Serif", 11);
    graph2d::PlaceForm(*this, 108, 51, 134, 179);

    Button1 = graph2d::AddButton(*this, "Button1", "Brownian Motion", 8, 8, 105, 33, [this] { BrownuvPohyb(); });
    Button2 = graph2d::AddButton(*this, "Button2", "Stop", 8, 48, 105, 33, [this] { SetStop(); });
    Button3 = graph2d::AddButton(*this, "Button3", "Exit", 8, 88, 105, 33, [this] { Finish(); });

    graph2d::RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
    if (Draw2D == draw2D_.get()) Draw2D = nullptr;
}

void TForm1::FormCreate() {
    draw2D_ = std::make_unique<graph2d::TDraw2D>(graph2d::forms::Zitbel, graph2d::TPlotSettings{});
    Draw2D = draw2D_.get();
    Draw2D->move(250, 45);
    Draw2D->SetPlotSize(PlotSize, PlotSize);
    Draw2D->ClearPlot(Background);
    Draw2D->setWindowTitle("Brown motion");
}

void TForm1::BrownuvPohyb() {
    StartRun();
    for (;;) {
        MoveParticles();
        DrawBall();
        Draw2D->RepaintImage();
        graph2d::App().ProcessMessages();
        ClearFrame();
        if (StopFlag) break;
    }
}

void TForm1::SetStop() { StopFlag = true; }

// The program ends once no handler runs: at once when idle, after "Stop" in a run.
void TForm1::Finish() { graph2d::App().Quit(); }

void TForm1::StartRun() {
    StopFlag = false;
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
    canvas.BrushColor = Background;
    canvas.Rectangle(0, 0, PlotSize - 1, PlotSize - 1);
    canvas.FloodFill(Ball.x, Ball.y, Yellow);
}

}  // namespace zitbel
