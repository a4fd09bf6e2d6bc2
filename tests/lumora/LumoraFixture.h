#pragma once
// lumora driven through its control window as a user drives it, with the scripted
// platform standing in for the person. What a run should have drawn is put together on
// a second plot window, the axes by the library's axes and the curve from its golden
// pixels (GoldenCurves.h) or a literal, and the two pictures are compared pixel by pixel.
#include "lumora/ControlPanel.h"
#include "lumora/PlotForm.h"
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::testing {

using graph2d::TColor;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using testing_support::Type;

inline constexpr TColor Blue{0, 0, 200}, AxisRed{255, 0, 0}, White{255, 255, 255};

// Pixel rows of y = 1, 2, 3, 4 in the view -9 ... 9 on 652 rows: 326 - 652 / 18 * y, rounded.
inline constexpr int RowOf1 = 290, RowOf2 = 254, RowOf3 = 217, RowOf4 = 181;

// The pixels of one colour, as (column, row).
using testing_support::TPixelSet;

// A golden picture of GoldenCurves.h as pixels.
inline TPixelSet GoldenPixels(std::string_view dump) {
    TPixelSet pixels;
    std::istringstream lines{std::string(dump)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream runs(line.substr(line.find(':') + 1));
        const int row = std::stoi(line);
        std::string run;
        while (runs >> run) {
            const std::size_t dash = run.find('-');
            const int first = std::stoi(run),
                      last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
            for (int column = first; column <= last; ++column) pixels.insert({column, row});
        }
    }
    return pixels;
}

// A plot window of lumora's kind, white, with a view; the test draws the axes the run
// should have drawn on it and marks the curve's pixels.
class TExpectedPlot {
public:
    explicit TExpectedPlot(double x1 = -9, double x2 = 9, double y1 = -9, double y2 = 9)
        : Plot(lumora::PlotForm, {.AxisGrid = true}) {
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
    void Mark(const TPixelSet& pixels, TColor c = Blue) {
        for (const auto& [column, row] : pixels) Plot.PutPixel(column, row, c);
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

inline TPixelSet PixelsWith(TColor c) { return testing_support::PixelsOf(Draw2D->Image1->Bitmap, c); }

// The pixels of a column, or of a row, that an implicit curve can mark in lumora's plot:
// rows 1 ... 651, columns 0 ... 654.
inline TPixelSet MarkableColumn(int c) {
    TPixelSet pixels;
    for (int j = 1; j < 652; ++j) pixels.insert({c, j});
    return pixels;
}
inline TPixelSet MarkableRow(int j) {
    TPixelSet pixels;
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
        panel->Show();
    }
    // A fresh program, for each case of a table.
    void Restart() {
        panel.reset();
        platform.Boxes.clear();
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
    }
    void Set(const char* field, const std::string& text) { Type(*panel, field, text); }
    std::string FieldText(const char* field) const {
        return testing_support::ControlNamed<graph2d::TEdit>(*panel, field).Text();
    }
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
        for (const TShownBox& box : platform.Boxes)
            texts.push_back((box.BoxKind == TShownBox::Error ? "" : "fault: ") + box.Text);
        return texts;
    }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
};

}  // namespace lumora::testing
