#pragma once
// A plot window's form as a program designs it: outer position and size, caption, and
// the places of its panel and image. Each program holds its own.

#include "graph2d/platform/Geometry.h"

namespace graph2d {

struct TPlotForm {
    int Left, Top, Width, Height;  // outer window, frame included
    const char* Caption;
    TRect Panel;
    bool PanelFills;  // follows the form's client area until SetPlotSize
    TRect Image;
    bool ImageFills;  // follows the panel's client area until SetPlotSize
};

}  // namespace graph2d
