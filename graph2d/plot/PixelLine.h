#pragma once
// The pixel line: written straight into the rows of a 24-bit bitmap, both end pixels
// set, and drawn only when both ends lie inside it. Shared by every plot window that
// draws lines without the canvas.

#include "graph2d/plot/Points.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Color.h"

namespace graph2d {

// The error-term walk keeps the minor coordinate on an error of 0; a row is fetched
// only when the row changes. Nothing is repainted.
void PixelLine(TBitmap24& bitmap, TPixelPoint q1, TPixelPoint q2, TColor c);

}  // namespace graph2d
