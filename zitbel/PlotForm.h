#pragma once
// The plot window's form of zitbel.

#include "graph2d/plot/PlotForms.h"

namespace zitbel {

inline constexpr graph2d::TPlotForm PlotForm{
    421, 2, 508, 527, "2D Graphic Plane", {0, 0, 500, 500}, false, {1, 1, 498, 498}, true};

}  // namespace zitbel
