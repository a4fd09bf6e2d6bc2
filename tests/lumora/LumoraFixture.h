#pragma once
// lumora driven through its control window as a user drives it, with the scripted
// platform standing in for the person. What a run should have drawn is drawn by the
// test itself onto a second plot window, from samples it computes on its own, and the
// two pictures are compared pixel by pixel.
#include "lumora/ControlPanel.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumora::testing {

using graph2d::TColor;
using graph2d::TWorldPoint;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using testing_support::Type;

inline constexpr TColor Blue{0, 0, 200}, AxisRed{255, 0, 0}, White{255, 255, 255};

// Pixel rows of y = 1, 2, 3, 4 in the view -9 ... 9 on 652 rows: 326 - 652 / 18 * y, rounded.
inline constexpr int RowOf1 = 290, RowOf2 = 254, RowOf3 = 217, RowOf4 = 181;

using TSegments = std::vector<std::pair<TWorldPoint, TWorldPoint>>;

// A formula's value as the engine gives it, with one variable set and k; none when the
// engine refuses it.
inline std::optional<double> Value(const std::string& text, double value, char variable, double k = 1) {
    graph2d::TFormulaContext context;
    context.Dialect.Trunc = true;
    context.VarK = k;
    (variable == 'x' ? context.VarX : context.VarT) = value;
    std::string error;
    const double v = graph2d::EvaluateExpression(context, text, error);
    if (!error.empty()) return std::nullopt;
    return v;
}

// 1/500 of a width, with a 64-bit mantissa.
inline double Step(double from, double to) { return static_cast<double>(0.002L * (static_cast<long double>(to) - from)); }

// The chain of segments from s1 in steps of ds, each end computed afresh, until the sum
// passes s2; it stops before a segment whose end has no value.
inline TSegments Chain(double s1, double s2, double ds, const std::function<std::optional<TWorldPoint>(double)>& point) {
    TSegments segments;
    double s = s1;
    do {
        const std::optional<TWorldPoint> p = point(s);
        s = static_cast<double>(static_cast<long double>(s) + ds);
        const std::optional<TWorldPoint> q = point(s);
        if (!p || !q) break;
        segments.push_back({*p, *q});
    } while (!(s > s2));
    return segments;
}

inline TSegments FunctionChain(const std::string& f, double x1, double x2, double dx, double k = 1) {
    return Chain(x1, x2, dx, [&](double x) -> std::optional<TWorldPoint> {
        const std::optional<double> y = Value(f, x, 'x', k);
        if (!y) return std::nullopt;
        return TWorldPoint{x, *y};
    });
}

// A plot window of lumora's kind, white, with a view; the test draws on it.
class TExpectedPlot {
public:
    explicit TExpectedPlot(double x1 = -9, double x2 = 9, double y1 = -9, double y2 = 9)
        : Plot(graph2d::forms::Lumora, {.AxisGrid = true}) {
        Plot.SetPlotSize(656, 652);
        Plot.FillPlot(White);
        Plot.ViewX1 = x1;
        Plot.ViewX2 = x2;
        Plot.ViewY1 = y1;
        Plot.ViewY2 = y2;
        Plot.SetView(x1, x2, y1, y2);
    }
    // "souřadné osy" in the square view.
    void StandardAxes() {
        Plot.DrawXAxis(-9, 9, 0, AxisRed);
        Plot.DrawYAxis(-9, 9, 0, AxisRed);
        Plot.DrawHorizontal(-9, 9, 0, AxisRed);
    }
    void Draw(const TSegments& segments, TColor c = Blue) {
        for (const auto& [p, q] : segments) Plot.DrawSegment(p, q, c);
    }
    graph2d::TDraw2D Plot;
};

// The plot of the program, pixel by pixel.
inline void ExpectPlotIs(const graph2d::TDraw2D& expected) {
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 652; ++y)
        for (int x = 0; x < 656; ++x)
            if (Draw2D->ReadPixel(x, y) != expected.ReadPixel(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY << ": "
                            << ::testing::PrintToString(Draw2D->ReadPixel(firstX, firstY)) << " instead of "
                            << ::testing::PrintToString(expected.ReadPixel(firstX, firstY));
}

inline std::set<int> RowsWith(TColor c) {
    std::set<int> rows;
    for (int y = 0; y < Draw2D->PlotHeight(); ++y)
        for (int x = 0; x < Draw2D->PlotWidth(); ++x)
            if (Draw2D->ReadPixel(x, y) == c) {
                rows.insert(y);
                break;
            }
    return rows;
}

// The pixels of one colour, as (column, row).
using TPixels = std::set<std::pair<int, int>>;
inline TPixels PixelsWith(TColor c) { return testing_support::PixelsOf(Draw2D->Image1->Bitmap, c); }

// The pixels of a column, or of a row, that an implicit curve can mark in lumora's plot:
// rows 1 ... 651, columns 0 ... 654.
inline TPixels MarkableColumn(int c) {
    TPixels pixels;
    for (int j = 1; j < 652; ++j) pixels.insert({c, j});
    return pixels;
}
inline TPixels MarkableRow(int j) {
    TPixels pixels;
    for (int c = 0; c < 655; ++c) pixels.insert({c, j});
    return pixels;
}

inline bool PlotIsWhite() {
    for (int y = 0; y < 652; ++y)
        for (int x = 0; x < 656; ++x)
            if (Draw2D->ReadPixel(x, y) != White) return false;
    return true;
}

class LumoraTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.MessageBudget = 200;  // a run that never ends fails instead of hanging
        panel = std::make_unique<TControl_Panel>();
        panel->show();
    }
    // A fresh program, for each case of a table.
    void Restart() {
        panel.reset();
        platform.Boxes.clear();
        panel = std::make_unique<TControl_Panel>();
        panel->show();
    }
    void Set(const char* field, const std::string& text) { Type(*panel, field, text); }
    std::string FieldText(const char* field) const { return panel->findChild<graph2d::TEdit*>(field)->Text(); }
    // A family of horizontal lines y = k on a plot without axes.
    void Family(const char* k1, const char* k2, const char* hk, bool motion) {
        Set("EditFce", "k");
        Set("Editk1", k1);
        Set("EditK2", k2);
        Set("Edithk", hk);
        Click(*panel, "RadioButton3");
        testing_support::Tick(*panel, "CheckBox1", motion);
    }
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const TShownBox& box : platform.Boxes) texts.push_back((box.BoxKind == TShownBox::Error ? "" : "fault: ") + box.Text);
        return texts;
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
};

}  // namespace lumora::testing
