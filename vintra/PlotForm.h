#pragma once
// The plot window's form of vintra.

#include "graph2d/plot/PlotForms.h"

namespace vintra {

inline constexpr graph2d::TPlotForm PlotForm{
    327, 6, 545, 560, "2D Graphic Plane", {0, 0, 500, 500}, false, {1, 1, 498, 498}, true};

}  // namespace vintra
