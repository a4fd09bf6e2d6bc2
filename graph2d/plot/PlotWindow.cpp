/*
 * Ties a bitmap image inside a panel to a world-to-pixel mapping, and draws on it either through
 * the canvas or straight into its rows. SetPlotSize fixes the bitmap's size and SetView scales the
 * mapping to that size, so a new size needs SetView again before drawing. Pointer moves run the
 * mapping backwards to feed a readout created on first use.
 */
#include "graph2d/plot/PlotWindow.h"

#include "graph2d/platform/Platform.h"
#include "graph2d/plot/CoordinateReadout.h"
#include "graph2d/plot/CoordinateText.h"
#include "graph2d/plot/PixelLine.h"
#include "graph2d/plot/PlotPictures.h"

namespace graph2d {

TPlotWindow::TPlotWindow(const TPlotForm& form, const TMapping& mapping, TSegmentForm segment, TPanelSizing panelSizing)
    : TWindow("Draw2D"),
      Mapping(mapping),
      segment_(segment),
      panelSizing_(panelSizing),
      panelFills_(form.PanelFills),
      imageFills_(form.ImageFills) {
    SetCaption(form.Caption);
    SetBackground(White);
    SetFont({"MS Sans Serif", 10});
    Panel1 = new TPanel(*this, "Panel1", form.Panel);
    Image1 = new TImage(*Panel1, "Image1", form.Image);
    // FollowParents dereferences both pointers, so panel and image exist before the window is
    // placed.
    PlaceOuter(form.Left, form.Top, form.Width, form.Height);
    Image1->OnMouseMove = [this](TPoint pixel) { ShowPointer(pixel); };
    Image1->OnMouseLeave = [this] { HidePointer(); };
    // The plot window is the main window.
    OnClose = [] { MainWindowClosed(); };
    BindPictureKeys(*this, Image1->Bitmap, Language);
}

// Defined here because destroying readout_ needs the complete TCoordinateReadout, which the header
// only declares.
TPlotWindow::~TPlotWindow() = default;

void TPlotWindow::FollowParents() {
    // The panel goes first, since the image is sized from it. The image's offset is kept as an
    // equal margin on the far side: at (8, 8) in a 400 x 300 panel it becomes 384 x 284.
    if (panelFills_) Panel1->Resize(Width(), Height());
    if (imageFills_) {
        const TRect at = Image1->Geometry();
        Image1->Resize(Panel1->Width() - 2 * at.Left, Panel1->Height() - 2 * at.Top);
    }
}

void TPlotWindow::VisibilityChanged() {
    if (!Visible()) HidePointer();
}

TWorldPoint TPlotWindow::PixelWorld(std::int32_t column, std::int32_t row) const {
    return {WorldX(column), WorldY(row)};
}

// Off the bitmap, or before a view makes the mapping usable (a fault), there is nothing
// to show; a move is no handler, so nothing it throws may reach the toolkit.
void TPlotWindow::ShowPointer(TPoint pixel) {
    if (!Image1->Bitmap.Contains(pixel.X, pixel.Y)) return HidePointer();
    std::string text;
    try {
        text = CoordinateText(PixelWorld(pixel.X, pixel.Y), Mapping.ScaleX, Mapping.ScaleY);
    } catch (...) {
        return HidePointer();
    }
    if (!readout_) readout_ = std::make_unique<TCoordinateReadout>(*this);
    readout_->Show(text);
}

void TPlotWindow::HidePointer() {
    if (readout_) readout_->Hide();
}

void TPlotWindow::SetView(double x1, double x2, double y1, double y2) {
    Mapping.SetView(x1, x2, y1, y2, PlotWidth(), PlotHeight());
}

void TPlotWindow::SetPlotSize(int w, int h) {
    // Each flag is cleared before its control is resized, so a later FollowParents cannot undo the
    // size set here.
    panelFills_ = false;
    if (panelSizing_ == TPanelSizing::TakesPlotSize) Panel1->Resize(w, h);
    imageFills_ = false;
    Image1->Bitmap.SetSize(w, h);
    Image1->Resize(w, h);
    Show();
}

void TPlotWindow::FillPlot(TColor c) {
    Image1->Bitmap.Fill(c);
    RepaintImage();
}

void TPlotWindow::RepaintImage() { App().Repaint(*Image1); }

void TPlotWindow::PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c) { graph2d::PixelLine(Image1->Bitmap, q1, q2, c); }

void TPlotWindow::DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c) {
    // The two forms differ at the ends. From pixel (0, 0) to (10, 0) PixelLine sets 11 pixels,
    // while a canvas line of width 1 sets columns 0 to 9. With an end off the bitmap, PixelLine
    // draws nothing and the canvas clips.
    if (segment_ == TSegmentForm::Pixel) {
        PixelLine(ScreenPoint(p1), ScreenPoint(p2), c);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.PenColor = c;
    canvas.MoveTo(ScreenX(p1.x), ScreenY(p1.y));
    canvas.LineTo(ScreenX(p2.x), ScreenY(p2.y));
}

void TPlotWindow::DrawHorizontal(double x1, double x2, double y, TColor c) { DrawSegment({x1, y}, {x2, y}, c); }

void TPlotWindow::DrawVertical(double y1, double y2, double x, TColor c) { DrawSegment({x, y1}, {x, y2}, c); }

TAxisSurface TPlotWindow::AxisSurface() {
    // The callback captures this, so the surface must not outlive the window.
    return {Mapping, Canvas(),
            [this](const TWorldPoint& p1, const TWorldPoint& p2, TColor c) { DrawSegment(p1, p2, c); }};
}

void TPlotWindow::DrawXAxis(double x1, double x2, double y, TColor c) {
    graph2d::DrawXAxis(AxisSurface(), AxisLook(), x1, x2, y, c);
}

void TPlotWindow::DrawYAxis(double y1, double y2, double x, TColor c) {
    graph2d::DrawYAxis(AxisSurface(), AxisLook(), y1, y2, x, c);
}

}  // namespace graph2d
