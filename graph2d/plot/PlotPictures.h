#pragma once
// Pictures out of a plot window: Ctrl+C puts the plot on the clipboard, Ctrl+S saves
// it as PNG through the save dialog. Both are short actions behind the handler
// boundary, so they also work while a drawing lets messages be processed.

#include <QString>
#include <string>

namespace graph2d {

class TPlotWindow;

// Binds Ctrl+C and Ctrl+S while the plot window is the active window.
void BindPictureKeys(TPlotWindow& window);

// The plot's pixels onto the clipboard, as an image.
void CopyPlotPicture(TPlotWindow& window);
// Asks for a name, adds ".png" when it has no extension and writes the plot there;
// a failure is shown in the error box in the window's language.
void SavePlotPicture(TPlotWindow& window);

// The name as the user gave it, with ".png" when it has no extension.
QString WithPngExtension(const QString& fileName);

}  // namespace graph2d
