#pragma once
// flokat: the construction of the Koch curve, steps 0 to 6, one per "Continue".

#include "graph2d/Graph2d.h"

#include <QPushButton>
#include <QWidget>
#include <memory>

namespace flokat {

class TControlPanel : public QWidget {
public:
    TControlPanel();
    ~TControlPanel() override;

    QPushButton* Button1;  // "Draw"
    QPushButton* Button3;  // "Continue"
    QPushButton* Button2;  // "Exit"

    void SetDraw2D();
    void KochCurve();
    void Continue();
    void Finish();
    void KochSegment(const graph2d::TWorldPoint& p, const graph2d::TWorldPoint& q, int depth, graph2d::TColor colour);

private:
    std::unique_ptr<graph2d::TDraw2D> draw2D_;
};

// The program-wide references and flag.
extern TControlPanel* ControlPanel;
extern graph2d::TDraw2D* Draw2D;
extern bool ContinueFlag;

}  // namespace flokat
