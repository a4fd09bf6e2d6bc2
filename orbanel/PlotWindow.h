#pragma once
// orbanel's plot window: the library's, cleared framed in the colour the colour dialog
// holds now.

#include "graph2d/plot/Draw2D.h"

namespace orbanel {

class TDraw2D : public graph2d::TDraw2D {
public:
    using graph2d::TDraw2D::TDraw2D;
    graph2d::TColor DialogColor = graph2d::Black;

protected:
    graph2d::TColor FramePen() const override { return DialogColor; }
};

}  // namespace orbanel
