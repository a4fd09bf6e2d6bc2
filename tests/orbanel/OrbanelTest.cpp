// orbanel driven through its control window as a user would, with the scripted platform
// standing in for the person. Expected pixels come from the curves' own formulas, mapped
// onto the 700 x 700 plot here in the test.
#include "orbanel/ControlPanel.h"
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace orbanel {
namespace {

using graph2d::TColor;
using graph2d::White;
using testing_support::Click;
using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using testing_support::Type;
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr TColor Blue{0, 0, 200}, Yellow{255, 255, 55}, AxisRed{200, 0, 0}, Black{0, 0, 0};
constexpr int Size = 700;

// The default view, -2 ... 6 by -4 ... 4, gives 87.5 pixels per world unit.
std::pair<long double, long double> PixelOf(long double x, long double y) { return {(x + 2) * 87.5L, (4 - y) * 87.5L}; }
constexpr Pixel Origin{175, 350};

// The pixels of one colour inside the frame that a clearing draws in the dialog's colour.
PixelSet PixelsOf(TColor c) {
    PixelSet s;
    for (int y = 1; y < Size - 2; ++y)
        for (int x = 1; x < Size - 2; ++x)
            if (Draw2D->ReadPixel(x, y) == c) s.insert({x, y});
    return s;
}

testing_support::TPicture Picture() { return testing_support::PictureOf(Draw2D->Image1->Bitmap); }

// The drawn pixels follow the curve r(t), t1 <= t <= t2, and nothing else: each lies
// within 1.5 pixels of the curve, and every point of the curve has one next to it.
void ExpectTracesCurve(const PixelSet& drawn, const std::function<long double(long double)>& r, long double t1,
                       long double t2) {
    ASSERT_FALSE(drawn.empty());
    PixelSet near;
    std::vector<Pixel> samples;
    for (int i = 0; i <= 20000; ++i) {
        const long double t = t1 + (t2 - t1) * i / 20000;
        const auto [px, py] = PixelOf(r(t) * std::cos(t), r(t) * std::sin(t));
        samples.push_back({static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))});
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = static_cast<int>(std::lround(px)) + dx, y = static_cast<int>(std::lround(py)) + dy;
                if (std::hypot(x - px, y - py) <= 1.5L) near.insert({x, y});
            }
    }
    for (const Pixel& p : drawn) ASSERT_TRUE(near.count(p)) << "stray pixel " << p.first << "," << p.second;
    for (const Pixel& s : samples) {
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) found = drawn.count({s.first + dx, s.second + dy}) > 0;
        ASSERT_TRUE(found) << "gap at " << s.first << "," << s.second;
    }
}

long double Ellipse(long double t) { return -1 / (1 + 0.8L * std::cos(t)); }

class OrbanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
    }
    void Draw() { Click(*panel, "Button1"); }
    ScriptedPlatform platform;
    std::unique_ptr<TControl_Panel> panel;
};

TEST_F(OrbanelTest, StartsWithItsControlsAndAFramedWhitePlot) {
    EXPECT_EQ(panel->Caption(), "Control_Panel");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{160, 52}));
    const std::pair<const char*, const char*> texts[] = {{"Button1", "Kresli"},
                                                         {"Button3", "Vymaž"},
                                                         {"Button2", "Konec"},
                                                         {"Button4", "Barva"},
                                                         {"EditEq", "-1/(1+0.8*cos(t))"},
                                                         {"EditX1", "-2"},
                                                         {"EditX2", "6"},
                                                         {"EditY1", "-4"},
                                                         {"EditY2", "4"},
                                                         {"EditFi1", "-pi"},
                                                         {"EditFi2", "pi"},
                                                         {"EditSeg", "500"},
                                                         {"RadioButton1", "prostá parametrizace "},
                                                         {"RadioButton2", "parametrizace obloukem"},
                                                         {"RadioButton3", "parametrizace plochou"},
                                                         {"CheckBox1", "zobraz osy"},
                                                         {"CheckBox2", "zobraz plochy"},
                                                         {"StaticText6", "segmentů"},
                                                         {"StaticText5", "Zorné pole"}};
    for (const auto& [name, text] : texts) {
        const graph2d::TWidget* control = panel->FindChild(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(testing_support::TextOf(*control), text) << name;
    }
    EXPECT_TRUE(panel->RadioButton1->Checked());
    EXPECT_TRUE(panel->CheckBox1->Checked());
    EXPECT_FALSE(panel->CheckBox2->Checked());

    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "Polar Curve");
    EXPECT_EQ(Draw2D->PlotWidth(), Size);
    EXPECT_EQ(Draw2D->PlotHeight(), Size);
    for (int y = 0; y < Size - 1; ++y)
        for (int x = 0; x < Size - 1; ++x) {
            const bool frame = x == 0 || y == 0 || x == Size - 2 || y == Size - 2;
            ASSERT_EQ(Draw2D->ReadPixel(x, y), frame ? Black : White) << x << "," << y;
        }
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    EXPECT_EQ(Draw2D->DialogColor, Blue);
    EXPECT_EQ(panel->ColorIndicator->Color(), Blue);
}

// The ellipse is traced once under each rule: the loop ends after the first step that
// lands beyond t2 = pi plus that step, so t ends one or two end steps past pi, the end
// step being that of the rule at r(pi) = -5 (a negative radius still advances t).
TEST_F(OrbanelTest, EachRuleTracesTheDefaultEllipseOnceAndEndsWithinTwoStepsPastPi) {
    const struct {
        const char* radio;
        long double endStep;
    } rules[] = {
        {"RadioButton1", 2 * Pi / 500 / 5},
        {"RadioButton2", 2 * Pi / 500 / 4 / 5},
        {"RadioButton3", 2 * Pi / 500 / 25},
    };
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.radio);
        Click(*panel, "Button3");
        Click(*panel, rule.radio);
        Draw();
        EXPECT_TRUE(platform.Boxes.empty());
        const long double past = Draw2D->VarT - Pi;
        EXPECT_GT(past, rule.endStep * 0.999L);
        EXPECT_LE(past, 2 * rule.endStep * 1.001L);
        ExpectTracesCurve(PixelsOf(Blue), Ellipse, -Pi, Pi);
        EXPECT_EQ(Draw2D->CurveColor, Blue);
    }
}

TEST_F(OrbanelTest, ThePlainRuleDrawsAbout2500StepsWithTheAxes) {
    Draw();
    const long double steps = (Draw2D->VarT + Pi) / (2 * Pi / 2500);
    EXPECT_GE(std::lround(steps), 2501);
    EXPECT_LE(std::lround(steps), 2502);
    // The axes along row 350 and column 175, where the curve does not pass.
    EXPECT_EQ(Draw2D->ReadPixel(50, 350), AxisRed);
    EXPECT_EQ(Draw2D->ReadPixel(175, 600), AxisRed);
}

// One step from t = 1 to t = 0.8 on the circle r = 3: a single canvas line from the
// pixel of the first point up to, not including, that of the second.
TEST_F(OrbanelTest, FromAnUpperToALowerBoundItDrawsOneSegment) {
    Type(*panel, "EditEq", "3");
    Type(*panel, "EditFi1", "1");
    Type(*panel, "EditFi2", "0");
    Type(*panel, "EditSeg", "1");
    testing_support::Tick(*panel, "CheckBox1", false);
    Draw();
    EXPECT_DOUBLE_EQ(Draw2D->VarT, 0.8);
    graph2d::TBitmap24 bitmap;
    bitmap.SetSize(Size, Size);
    graph2d::TCanvas canvas{bitmap};
    canvas.PenColor = canvas.BrushColor = White;
    canvas.Rectangle(0, 0, Size, Size);
    canvas.PenColor = Blue;
    canvas.MoveTo(317, 129);  // (3 cos 1, 3 sin 1)
    canvas.LineTo(358, 162);  // (3 cos 0.8, 3 sin 0.8)
    PixelSet expected;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (bitmap.Get(x, y) == Blue) expected.insert({x, y});
    EXPECT_EQ(expected.size(), 41u);
    EXPECT_EQ(PixelsOf(Blue), expected);
}

// r = 1 + sqrt(1 - t) exists up to t = 1: the curve is drawn from angle 0 up to there,
// then the engine's message ends the drawing and what was drawn stays.
TEST_F(OrbanelTest, AFormulaFailingPartWayDrawsUpToTheFailingPointAndShowsTheMessage) {
    Type(*panel, "EditEq", "1+sqrt(1-t)");
    Type(*panel, "EditFi1", "0");
    Type(*panel, "EditFi2", "2*pi");
    Draw();
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    EXPECT_EQ(platform.Boxes[0].Text, "Záporný argument odmocniny");
    const long double step = 0.2L * 2 * Pi / 500;
    EXPECT_GT(Draw2D->VarT, 1.0);
    EXPECT_LE(Draw2D->VarT, 1 + step * 1.001L);
    const PixelSet blue = PixelsOf(Blue);
    // The last point drawn lies one step before the failing t, nearly at t = 1.
    ExpectTracesCurve(
        blue, [](long double t) { return 1 + std::sqrt(1 - t); }, 0, Draw2D->VarT - step);
}

// Under the area rule each step sweeps (t2 - t1) / (2n): with r = 2 + cos t, t from 0
// to 2 pi and n = 110 the whole curve takes about 496 steps, so 9 sectors of 50 steps,
// each pi * 50 / 110 square units (10,933 pixels), and 46 steps left unfilled.
class OrbanelSectorTest : public OrbanelTest {
protected:
    void SetUp() override {
        OrbanelTest::SetUp();
        Type(*panel, "EditEq", "2+cos(t)");
        Type(*panel, "EditFi1", "0");
        Type(*panel, "EditFi2", "2*pi");
        Type(*panel, "EditSeg", "110");
        Click(*panel, "RadioButton3");
        testing_support::Tick(*panel, "CheckBox1", false);
        testing_support::Tick(*panel, "CheckBox2", true);
    }
};

struct TRegion {
    TColor Color;
    int Area = 0;
    double Angle = 0;  // of its centre, from the origin
};

// The 4-connected regions of one colour, away from the origin where all sectors meet.
std::vector<TRegion> RegionsOf(TColor c) {
    PixelSet left;
    for (const Pixel& p : PixelsOf(c))
        if (std::hypot(p.first - Origin.first, p.second - Origin.second) > 6) left.insert(p);
    std::vector<TRegion> regions;
    while (!left.empty()) {
        std::vector<Pixel> todo{*left.begin()};
        left.erase(left.begin());
        double sx = 0, sy = 0;
        TRegion region{c};
        while (!todo.empty()) {
            const Pixel p = todo.back();
            todo.pop_back();
            ++region.Area;
            sx += p.first;
            sy += p.second;
            for (const Pixel& q : {Pixel{p.first + 1, p.second}, Pixel{p.first - 1, p.second},
                                   Pixel{p.first, p.second + 1}, Pixel{p.first, p.second - 1}})
                if (left.erase(q)) todo.push_back(q);
        }
        const double angle = std::atan2(Origin.second - sy / region.Area, sx / region.Area - Origin.first);
        region.Angle = angle < 0 ? angle + 2 * std::numbers::pi : angle;
        regions.push_back(region);
    }
    return regions;
}

TEST_F(OrbanelSectorTest, TheAreaRuleFillsEqualSectorsInAlternatingColoursAndLeavesTheTailOpen) {
    Draw();
    EXPECT_TRUE(platform.Boxes.empty());
    std::vector<TRegion> sectors, small;
    for (TColor c : {Blue, Yellow})
        for (const TRegion& region : RegionsOf(c)) (region.Area > 1000 ? sectors : small).push_back(region);
    std::sort(sectors.begin(), sectors.end(), [](const TRegion& a, const TRegion& b) { return a.Angle < b.Angle; });
    ASSERT_EQ(sectors.size(), 9u);
    const double expectedArea = std::numbers::pi * 50 / 110 * 87.5 * 87.5;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sectors[i].Color, i % 2 == 0 ? Blue : Yellow);
        EXPECT_NEAR(sectors[i].Area, expectedArea, 0.04 * expectedArea);
    }
    // The tail: its curve, in the colour after the ninth sector, lies beyond that sector
    // (in pieces, for a line is only 8-connected), and its inside stays white.
    int tail = 0;
    for (const TRegion& piece : small)
        if (piece.Color == Yellow) {
            EXPECT_GT(piece.Angle, sectors.back().Angle);
            tail += piece.Area;
        }
    EXPECT_GT(tail, 40);
    const auto [x, y] = PixelOf(1.5L * std::cos(-0.12L), 1.5L * std::sin(-0.12L));
    EXPECT_EQ(Draw2D->ReadPixel(std::lround(x), std::lround(y)), White);
}

// After an odd number of sectors the program's colour is the complement; the indicator
// and the dialog keep the colour last chosen, and the next drawing is in the complement.
TEST_F(OrbanelSectorTest, AnOddNumberOfSectorsLeavesTheComplementForTheNextDrawing) {
    Draw();
    EXPECT_EQ(Draw2D->CurveColor, Yellow);
    EXPECT_EQ(Draw2D->DialogColor, Blue);
    EXPECT_EQ(panel->ColorIndicator->Color(), Blue);

    testing_support::Tick(*panel, "CheckBox2", false);
    Click(*panel, "Button3");
    Draw();
    EXPECT_TRUE(PixelsOf(Blue).empty());
    ExpectTracesCurve(
        PixelsOf(Yellow), [](long double t) { return 2 + std::cos(t); }, 0, 2 * Pi);
    EXPECT_EQ(Draw2D->CurveColor, Yellow);
}

TEST_F(OrbanelTest, TheColourIsTakenOnlyWhenConfirmedAndTheIndicatorShowsTheDialogsColour) {
    const TColor chosen{10, 200, 30};
    auto indicatorIsAll = [&](TColor c) {
        const graph2d::TBitmap24& bitmap = panel->ColorIndicator->Bitmap();
        EXPECT_EQ(bitmap.Width(), 81);
        EXPECT_EQ(bitmap.Height(), 25);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Get(x, y) != c) return false;
        return true;
    };
    EXPECT_TRUE(indicatorIsAll(Blue));
    platform.AnswerColor(chosen);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, chosen);
    EXPECT_EQ(Draw2D->DialogColor, chosen);
    EXPECT_TRUE(indicatorIsAll(chosen));

    Draw2D->CurveColor = Yellow;  // as after an odd number of sectors
    platform.AnswerColor(std::nullopt);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Yellow);
    EXPECT_TRUE(indicatorIsAll(chosen));
}

// The clearing outlines the plot in the dialog's colour along columns and rows 0 and
// 698, whitens the inside, and leaves column and row 699 as they were.
TEST_F(OrbanelTest, ClearingFramesThePlotInTheDialogsColourAndKeepsTheLastColumnAndRow) {
    Draw();
    const testing_support::TPicture before = Picture();
    EXPECT_EQ(Draw2D->ReadPixel(Size - 1, 350), AxisRed);  // the x axis reaches the last column
    const TColor chosen{10, 200, 30};
    platform.AnswerColor(chosen);
    Click(*panel, "Button4");
    Click(*panel, "Button3");
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            if (x == Size - 1 || y == Size - 1) {
                ASSERT_EQ(Draw2D->Image1->Bitmap.Get(x, y), before.At(x, y)) << x << "," << y;
                continue;
            }
            const bool frame = x == 0 || y == 0 || x == Size - 2 || y == Size - 2;
            ASSERT_EQ(Draw2D->ReadPixel(x, y), frame ? chosen : White) << x << "," << y;
        }
}

// What the settings allow and what they refuse: an engine message or our own in the
// error box, or a fault in the general box. Refusals and errors in the settings come
// before anything is drawn; faults of the drawing leave the axes drawn.
TEST_F(OrbanelTest, ErrorsAndFaultsEndTheDrawingWithTheirBox) {
    enum TAfter { Unchanged, AxesOnly };
    const struct {
        std::vector<std::pair<const char*, const char*>> fields;
        const char* radio;
        TShownBox::Kind kind;
        const char* text;
        TAfter after;
    } cases[] = {
        {{{"EditFi1", "pi+"}}, "RadioButton1", TShownBox::Error, "Chybný výraz", Unchanged},
        {{{"EditFi2", "-pi"}}, "RadioButton1", TShownBox::Error, NoEndMessage, Unchanged},
        {{{"EditSeg", "-500"}}, "RadioButton1", TShownBox::Error, NoEndMessage, Unchanged},
        {{{"EditSeg", "1e10"}}, "RadioButton1", TShownBox::Fault, "Integer overflow", Unchanged},
        {{{"EditX2", "-2"}}, "RadioButton1", TShownBox::Fault, "Floating point division by zero", Unchanged},
        {{{"EditEq", "1/(t"}}, "RadioButton1", TShownBox::Error, "Chybny vyraz", AxesOnly},
        {{{"EditSeg", "0"}}, "RadioButton1", TShownBox::Fault, "Floating point division by zero", AxesOnly},
        {{{"EditSeg", ""}}, "RadioButton1", TShownBox::Fault, "Floating point division by zero", AxesOnly},
        {{{"EditSeg", "many"}}, "RadioButton1", TShownBox::Fault, "Floating point division by zero", AxesOnly},
        {{{"EditEq", "t-t"}}, "RadioButton2", TShownBox::Fault, "Floating point division by zero", AxesOnly},
        {{{"EditEq", "t-t"}}, "RadioButton3", TShownBox::Fault, "Floating point division by zero", AxesOnly},
        {{{"EditEq", "10^(-200)"}}, "RadioButton3", TShownBox::Fault, "Floating point overflow", AxesOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel.reset();
        panel = std::make_unique<TControl_Panel>();
        for (const auto& [field, text] : c.fields) Type(*panel, field, text);
        Click(*panel, c.radio);
        const testing_support::TPicture before = Picture();
        platform.Boxes.clear();
        Draw();
        ASSERT_EQ(platform.Boxes.size(), 1u);
        EXPECT_EQ(platform.Boxes[0].BoxKind, c.kind);
        EXPECT_EQ(platform.Boxes[0].Text, c.text);
        if (c.after == Unchanged) {
            EXPECT_TRUE(Picture() == before);
        } else {
            EXPECT_FALSE(PixelsOf(AxisRed).empty());
            EXPECT_TRUE(PixelsOf(Blue).empty());
        }
    }
}

// Two billion segments would take practically forever without processing a message:
// the drawing stops after a million steps and says so.
TEST_F(OrbanelTest, ADrawingOfTooManyStepsStopsAfterAMillionWithAMessage) {
    Type(*panel, "EditSeg", "2000000000");
    Draw();
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    EXPECT_EQ(platform.Boxes[0].Text, TooManyStepsMessage);
    const long double step = 0.2L * 2 * Pi / 2e9L;
    EXPECT_NEAR(Draw2D->VarT, -Pi + 1e6L * step, 1e-9);
}

TEST_F(OrbanelTest, EndHidesThePlotAndEndsTheProgramAtOnce) {
    Click(*panel, "Button2");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
}

}  // namespace
}  // namespace orbanel
