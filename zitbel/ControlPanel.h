#pragma once
// zitbel: Brownian motion. 5000 particles jump at random across the plot and kick a
// yellow ball; the animation runs frame after frame until "Stop".

#include "graph2d/Graph2d.h"
#include "zitbel/Motion.h"
#include "zitbel/PlotForm.h"

#include <array>

namespace zitbel {

class TForm1;
extern TForm1* Form1;
extern graph2d::TDraw2D* Draw2D;

class TForm1 : public graph2d::TControlWindow<TForm1> {
public:
    TForm1();

    graph2d::TButton* Button1;  // "Brownian Motion"
    graph2d::TButton* Button2;  // "Stop"
    graph2d::TButton* Button3;  // "Exit"

    void FormCreate();
    void BrownuvPohyb();
    void SetStop();

    // The steps of a run: its start, then per frame the work apart from the repaint
    // and the messages.
    void StartRun();
    void PlaceParticles();
    void MoveParticles();
    void DrawBall();
    void ClearFrame();

    // Working values of the animation; a run started inside another shares them.
    std::array<graph2d::TPixelPoint, ParticleCount> Particles{};
    graph2d::TPixelPoint Ball{PlotSize / 2, PlotSize / 2};
};

}  // namespace zitbel
