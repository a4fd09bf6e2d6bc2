#pragma once
// The plot window's form of flokat.

#include "graph2d/plot/PlotForms.h"

namespace flokat {

inline constexpr graph2d::TPlotForm PlotForm{
    3, 117, 508, 527, "2D - Curves", {0, 0, 500, 500}, true, {0, 0, 500, 500}, false};

}  // namespace flokat
