#pragma once
// The plot window's form of tesvik.

#include "graph2d/plot/PlotForms.h"

namespace tesvik {

inline constexpr graph2d::TPlotForm PlotForm{
    335, 102, 508, 527, "2D Graphic Plane", {0, 0, 500, 500}, false, {0, 0, 500, 500}, false};

}  // namespace tesvik
