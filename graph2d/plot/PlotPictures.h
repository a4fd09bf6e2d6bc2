#pragma once
// Pictures out of a plot window: Ctrl+C copies the plot to the clipboard as an image,
// Ctrl+S saves it as a PNG file, both run behind the handler boundary, so they also work
// while a drawing processes messages.

#include "graph2d/platform/Language.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/raster/Bitmap24.h"

#include <string>

namespace graph2d {

// The keys act on the bitmap, in the language the window speaks when they are pressed.
void BindPictureKeys(TWindow& window, const TBitmap24& bitmap, const TLanguage& language);
void CopyPlotPicture(const TBitmap24& bitmap);
void SavePlotPicture(TWindow& window, const TBitmap24& bitmap, TLanguage language);

// ".png" added to a file name without an extension.
std::string WithPngExtension(const std::string& fileName);

}  // namespace graph2d
