#pragma once
// TDraw2D: the plot window every program draws into, and the place where a program
// keeps its shared drawing state. A view rectangle of the world plane is mapped onto
// a 24-bit bitmap; the operations convert between world and pixels and draw.

#include "graph2d/Axes.h"
#include "graph2d/Mapping.h"
#include "graph2d/PlotForms.h"
#include "graph2d/Points.h"
#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"
#include "graph2d/platform/Controls.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"

#include <QFrame>
#include <QWidget>
#include <cstdint>
#include <string>

namespace graph2d {

// The forms of the operations that differ between programs, chosen once per program.
enum class TSegmentForm { Canvas, Pixel };  // canvas line, or PixelLine into the rows
enum class TClearForm { Plain, Framed };     // framed: outlined in DialogColor
struct TPlotSettings {
    TSegmentForm Segment = TSegmentForm::Canvas;
    TClearForm Clear = TClearForm::Plain;
    bool AxisGrid = false;  // grey grid lines at the ticks of the axes
};

// The image: owns the bitmap and its canvas and shows the bitmap as it is.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);
    TBitmap24 Bitmap;
    TCanvas Canvas{Bitmap};

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TDraw2D : public QWidget, public TFormulaContext {
public:
    TDraw2D(const TPlotForm& form, const TPlotSettings& settings);

    QFrame* Panel1;
    TImage* Image1;

    // The mapping, ties to even; its fields also go by their own names here.
    TMapping Mapping;
    double& ScaleX = Mapping.ScaleX;
    double& ScaleY = Mapping.ScaleY;
    double& OffsetX = Mapping.OffsetX;
    double& OffsetY = Mapping.OffsetY;
    double ViewX1 = 0, ViewX2 = 0, ViewY1 = 0, ViewY2 = 0;
    double StepX = 0;
    TColor CurveColor{0, 0, 200};
    TPointList Points1{}, Points2{};
    TCompiledProgram CompiledProgram{};
    std::string ErrorText;
    TColor DialogColor = Black;  // pen of the framed ClearPlot: the colour dialog's current colour

    const TPlotSettings& Settings() const { return settings_; }
    TCanvas& Canvas() { return Image1->Canvas; }
    int PlotWidth() const { return Image1->Bitmap.Width(); }
    int PlotHeight() const { return Image1->Bitmap.Height(); }

    void SetView(double x1, double x2, double y1, double y2);
    std::int32_t ScreenX(double x) const { return Mapping.ScreenX(x); }
    std::int32_t ScreenY(double y) const { return Mapping.ScreenY(y); }
    TPixelPoint ScreenPoint(const TWorldPoint& p) const { return Mapping.ScreenPoint(p); }

    void SetPlotSize(int w, int h);
    void FillPlot(TColor c);
    void ClearPlot(TColor c);
    void PutPixel(std::int32_t column, std::int32_t row, TColor c);
    void PutPixel(const TWorldPoint& p, TColor c);
    TColor ReadPixel(std::int32_t column, std::int32_t row) const;
    void DrawSegment(const TWorldPoint& p1, const TWorldPoint& p2, TColor c);
    void DrawHorizontal(double x1, double x2, double y, TColor c);
    void DrawVertical(double y1, double y2, double x, TColor c);
    void PixelLine(TPixelPoint q1, TPixelPoint q2, TColor c);
    void DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c);
    void DrawPolyline(const TPointList& points, std::uint16_t n, TColor c);

    // The axes in this window's look: arrowheads, the x axis's note on white, and the
    // grid across ViewX1 ... ViewY2 where the settings ask for it.
    void DrawXAxis(double x1, double x2, double y, TColor c);
    void DrawYAxis(double y1, double y2, double x, TColor c);

    // Shows the bitmap now; writes into the rows are not shown by themselves.
    void RepaintImage();

    // The value of a field's formula with this window's variables; false, after the
    // error box, when it has none (value then keeps what it held).
    bool ReadField(const TEdit& field, double& value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FollowParents();
    TAxisSurface AxisSurface();
    TAxisLook AxisLook() const;
    TPlotSettings settings_;
    bool panelFills_, imageFills_;
};

// Shows a pending message of the engine in the error box; true when there was one.
// Leaves ErrorText as it is.
bool ReportError(TDraw2D& draw2D);

}  // namespace graph2d
