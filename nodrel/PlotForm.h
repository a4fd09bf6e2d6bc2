#pragma once
// The plot window's form of nodrel.

#include "graph2d/plot/PlotForms.h"

namespace nodrel {

inline constexpr graph2d::TPlotForm PlotForm{
    311, 91, 508, 527, "2D - Curves", {0, 0, 500, 500}, false, {0, 0, 500, 500}, false};

}  // namespace nodrel
