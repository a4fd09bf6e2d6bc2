#pragma once
// TDraw2D: the plot window every program draws into, and the place where a program
// keeps its shared drawing state. It stands on the plot-window shell (the window, the
// panel and image, the mapping, segments and axes) and adds the formula state, pixels,
// markers and polylines, and the program's choice of clearing and axis grid.

#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"
#include "graph2d/plot/Axes.h"
#include "graph2d/plot/PlotForms.h"
#include "graph2d/plot/PlotWindow.h"
#include "graph2d/plot/Points.h"
#include "graph2d/raster/Color.h"

#include <cstdint>
#include <string>

namespace graph2d {

// The forms of the operations that differ between programs, chosen once per program.
enum class TClearForm { Plain, Framed };  // framed: outlined in the window's FramePen
struct TPlotSettings {
    TSegmentForm Segment = TSegmentForm::Canvas;
    TClearForm Clear = TClearForm::Plain;
    bool AxisGrid = false;  // grey grid lines at the ticks of the axes
};

class TDraw2D : public TPlotWindow, public TFormulaContext {
public:
    TDraw2D(const TPlotForm& form, const TPlotSettings& settings);

    // The mapping rounds ties to even; its fields also go by their own names here.
    double& ScaleX = Mapping.ScaleX;
    double& ScaleY = Mapping.ScaleY;
    double& OffsetX = Mapping.OffsetX;
    double& OffsetY = Mapping.OffsetY;
    double ViewX1 = 0, ViewX2 = 0, ViewY1 = 0, ViewY2 = 0;
    TColor CurveColor{0, 0, 200};
    TPointList Points1{};
    TCompiledProgram CompiledProgram{};
    std::string ErrorText;

    void ClearPlot(TColor c);
    void PutPixel(std::int32_t column, std::int32_t row, TColor c);
    void PutPixel(const TWorldPoint& p, TColor c);
    TColor ReadPixel(std::int32_t column, std::int32_t row) const;
    void DrawCross(const TWorldPoint& p, std::uint8_t a, TColor c);
    void DrawPolyline(const TPointList& points, std::uint16_t n, TColor c);

    // The value of a formula with this window's variables; false, after the error box,
    // when it has none (value then keeps what it held).
    bool ReadFormula(const std::string& formula, double& value);
    // The same for a field's text: any control with Text(), so that the plot knows no
    // control class of the kit above it.
    template <class TField>
    bool ReadField(const TField& field, double& value) {
        return ReadFormula(field.Text(), value);
    }

protected:
    // The pen of the framed ClearPlot; a program whose windows clear framed says which.
    virtual TColor FramePen() const { return Black; }
    // Arrowheads, the x axis's note on white, and the grid across ViewX1 ... ViewY2
    // where the settings ask for it.
    TAxisLook AxisLook() const override;

private:
    // Of the settings only these stay here; the segment form goes to the shell.
    TClearForm clear_;
    bool axisGrid_;
};

// Shows a pending message of the engine in the error box; true when there was one.
// Leaves ErrorText as it is.
bool ReportError(TDraw2D& draw2D);

}  // namespace graph2d
