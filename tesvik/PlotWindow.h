#pragma once
// tesvik's plot window: the library's, with the step between samples and the points of
// the difference quotient beside those of the function.

#include "graph2d/plot/Draw2D.h"

namespace tesvik {

class TDraw2D : public graph2d::TDraw2D {
public:
    using graph2d::TDraw2D::TDraw2D;
    double StepX = 0;
    graph2d::TPointList Points2{};
};

}  // namespace tesvik
