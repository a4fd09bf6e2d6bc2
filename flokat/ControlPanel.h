#pragma once
// flokat: the construction of the Koch curve, steps 0 to 6, one per "Continue".

#include "flokat/PlotForm.h"
#include "graph2d/Graph2d.h"

namespace flokat {

class TControlPanel;
extern TControlPanel* ControlPanel;
extern graph2d::TDraw2D* Draw2D;

class TControlPanel : public graph2d::TControlWindow<TControlPanel> {
public:
    TControlPanel();

    graph2d::TButton* Button1;  // "Draw"
    graph2d::TButton* Button3;  // "Continue"
    graph2d::TButton* Button2;  // "Exit"

    void SetDraw2D();
    void KochCurve();
    void Continue();
    void KochSegment(const graph2d::TWorldPoint& p, const graph2d::TWorldPoint& q, int depth, graph2d::TColor colour);

    // Set by "Continue"; the construction waits for it after each step.
    bool ContinueFlag = false;
};

}  // namespace flokat
