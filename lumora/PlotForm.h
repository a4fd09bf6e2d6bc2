#pragma once
// The plot window's form of lumora.

#include "graph2d/plot/PlotForms.h"

namespace lumora {

inline constexpr graph2d::TPlotForm PlotForm{
    430, 61, 666, 681, "2D Graphic Plane", {0, 0, 658, 654}, true, {1, 1, 656, 652}, true};

}  // namespace lumora
