/*
 * Holds the fixed window designs: outer frame, caption, the panel with its fill flag and the image
 * with its own.
 */
#include "graph2d/plot/PlotForms.h"

namespace graph2d::forms {

// The panel's place counts from the form's client area, the image's from the panel; where the
// image fills, its offset becomes the margin on all sides.
const TPlotForm Lumora{430, 61, 666, 681, "2D Graphic Plane", {0, 0, 658, 654}, true, {1, 1, 656, 652}, true};
const TPlotForm Tesvik{335, 102, 508, 527, "2D Graphic Plane", {0, 0, 500, 500}, false, {0, 0, 500, 500}, false};
const TPlotForm Orbanel{299, 100, 708, 727, "2D Graphic Plane", {0, 0, 700, 700}, true, {1, 1, 698, 698}, true};
const TPlotForm Vintra{327, 6, 545, 560, "2D Graphic Plane", {0, 0, 500, 500}, false, {1, 1, 498, 498}, true};
const TPlotForm Nodrel{311, 91, 508, 527, "2D - Curves", {0, 0, 500, 500}, false, {0, 0, 500, 500}, false};
const TPlotForm Flokat{3, 117, 508, 527, "2D - Curves", {0, 0, 500, 500}, true, {0, 0, 500, 500}, false};
const TPlotForm Zitbel{421, 2, 508, 527, "2D Graphic Plane", {0, 0, 500, 500}, false, {1, 1, 498, 498}, true};

}  // namespace graph2d::forms
