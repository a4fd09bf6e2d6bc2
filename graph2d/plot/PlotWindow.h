#pragma once
// TPlotWindow: the shell every plot window stands on. It is the window with its panel
// `Panel1` and image `Image1`, placed as its form is designed; it is the main window,
// so closing it ends the program; it sizes, fills and repaints the plot, maps world to
// pixels and back through its mapping, and draws segments and axes. What a window adds
// (formula state, markers, polylines, mouse input) lives in the class built on it, and
// behaviour that every plot window shares belongs here: the coordinate readout under
// the pointer, and the picture keys Ctrl+C and Ctrl+S (PlotPictures.h).

#include "graph2d/platform/Language.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/plot/Axes.h"
#include "graph2d/plot/Mapping.h"
#include "graph2d/plot/PlotForms.h"
#include "graph2d/plot/Points.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"

#include <cstdint>
#include <memory>

namespace graph2d {

// How a window draws a segment: a canvas line, or PixelLine into the rows.
enum class TSegmentForm { Canvas, Pixel };
// What SetPlotSize does with Panel1: it takes the plot's size, or it keeps its own.
enum class TPanelSizing { TakesPlotSize, KeepsOwn };

class TCoordinateReadout;

class TPlotWindow : public TWindow {
public:
    ~TPlotWindow() override;

    TPanel* Panel1;
    TImage* Image1;
    TMapping Mapping;
    TLanguage Language = TLanguage::English;

    TCanvas& Canvas() { return Image1->Canvas; }
    int PlotWidth() const { return Image1->Bitmap.Width(); }
    int PlotHeight() const { return Image1->Bitmap.Height(); }

    void SetView(double x1, double x2, double y1, double y2);
    std::int32_t ScreenX(double x) const { return Mapping.ScreenX(x); }
    std::int32_t ScreenY(double y) const { return Mapping.ScreenY(y); }
    TPixelPoint ScreenPoint(const TWorldPoint& p) const { return Mapping.ScreenPoint(p); }
    double WorldX(std::int32_t px) const { return Mapping.WorldX(px); }
    double WorldY(std::int32_t py) const { return Mapping.WorldY(py); }
    // The world point a pixel of the plot stands for: the mapping taken back from the
    // pixel's column and row. The readout shows it; a window that takes
    // points from the mouse sets it.
    TWorldPoint PixelWorld(std::int32_t column, std::int32_t row) const;

    // Releases Panel1 and Image1 from following their parents, makes the bitmap w × h
    // and shows the window.
    void SetPlotSize(int w, int h);
    void FillPlot(TColor c);
    // Shows the bitmap now; writes into the rows are not shown by themselves.
    void RepaintImage();

    void PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c);
    void DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c);
    void DrawHorizontal(double x1, double x2, double y, TColor c);
    void DrawVertical(double y1, double y2, double x, TColor c);
    // The axes in this window's look (AxisLook), the axis lines drawn as its segments.
    void DrawXAxis(double x1, double x2, double y, TColor c);
    void DrawYAxis(double y1, double y2, double x, TColor c);

    // The readout under the pointer, once the pointer has been over the plot.
    const TCoordinateReadout* Readout() const { return readout_.get(); }

protected:
    TPlotWindow(const TPlotForm& form, const TMapping& mapping, TSegmentForm segment,
                TPanelSizing panelSizing = TPanelSizing::TakesPlotSize);

    virtual TAxisLook AxisLook() const = 0;

    void GeometryChanged() override { FollowParents(); }
    void VisibilityChanged() override;

private:
    void FollowParents();
    // Shows the world point under the pointer, or hides the readout off the plot.
    void ShowPointer(TPoint pixel);
    void HidePointer();
    std::unique_ptr<TCoordinateReadout> readout_;  // made at the first move over the plot
    TAxisSurface AxisSurface();
    TSegmentForm segment_;
    TPanelSizing panelSizing_;
    bool panelFills_, imageFills_;
};

}  // namespace graph2d
