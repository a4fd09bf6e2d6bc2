#pragma once
// The plot window's form of orbanel.

#include "graph2d/plot/PlotForms.h"

namespace orbanel {

inline constexpr graph2d::TPlotForm PlotForm{
    299, 100, 708, 727, "2D Graphic Plane", {0, 0, 700, 700}, true, {1, 1, 698, 698}, true};

}  // namespace orbanel
