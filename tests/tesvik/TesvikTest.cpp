// tesvik driven through its control window as a user would, with the scripted platform
// standing in for the person: each processing of messages is one frame's pause, where
// the test looks at the picture just drawn; the 50 ms waits are recorded, not waited.
#include "tests/support/Controls.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "tesvik/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace tesvik {
namespace {

using graph2d::TColor;
using testing_support::Click;
using testing_support::Leave;
using testing_support::ScriptedPlatform;
using testing_support::TShownBox;
using testing_support::Type;

constexpr TColor White{255, 255, 255}, Black{0, 0, 0}, Red{255, 0, 0}, Blue{0, 0, 255};
constexpr TColor FunctionBlue{0, 0, 200}, DerivativeGreen{0, 200, 0};
constexpr int PlotSize = 498;
constexpr double Pi = 3.141592653589793;

// Also keeps the colour each opening of the colour dialog started from.
class RecordingPlatform : public ScriptedPlatform {
public:
    std::optional<TColor> ChooseColor(graph2d::TWindow* parent, TColor initial) override {
        Initials.push_back(initial);
        return ScriptedPlatform::ChooseColor(parent, initial);
    }
    std::vector<TColor> Initials;
};

TColor At(int x, int y) { return Draw2D->ReadPixel(x, y); }

int CountOf(TColor c) {
    int n = 0;
    for (int y = 0; y < PlotSize; ++y)
        for (int x = 0; x < PlotSize; ++x) n += At(x, y) == c;
    return n;
}

bool PlotIsWhite() { return CountOf(White) == PlotSize * PlotSize; }

// The text as the canvas writes it on a plot of its own: every pixel of its box (glyphs
// and the white background) must be on the plot at the same place.
void ExpectText(int x, int y, const char* text, TColor color) {
    constexpr TColor Untouched{1, 2, 3};
    graph2d::TBitmap24 bitmap;
    bitmap.SetSize(PlotSize, PlotSize);
    graph2d::TCanvas canvas{bitmap};
    canvas.PenColor = canvas.BrushColor = Untouched;
    canvas.Rectangle(0, 0, PlotSize, PlotSize);
    canvas.BrushColor = White;
    canvas.FontHeight = 10;
    canvas.FontColor = color;
    canvas.TextOut(x, y, text);
    int compared = 0, glyph = 0;
    for (int row = 0; row < PlotSize; ++row)
        for (int column = 0; column < PlotSize; ++column) {
            const TColor expected = bitmap.Get(column, row);
            if (expected == Untouched) continue;
            ++compared;
            glyph += expected == color;
            ASSERT_EQ(At(column, row), expected) << text << " at " << column << "," << row;
        }
    EXPECT_GT(glyph, 0) << text;
    EXPECT_GT(compared, glyph) << text;
}

void ExpectColumn(int x, int fromRow, int toRow, TColor c) {
    for (int y = fromRow; y <= toRow; ++y) ASSERT_EQ(At(x, y), c) << x << "," << y;
}
void ExpectRow(int y, int fromColumn, int toColumn, TColor c) {
    for (int x = fromColumn; x <= toColumn; ++x) ASSERT_EQ(At(x, y), c) << x << "," << y;
}

class TesvikTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void Start() {
        panel.reset();
        panel = std::make_unique<TControl_Panel>();
        panel->Show();
    }
    void Settings(const char* function, const char* x1, const char* x2, const char* y1, const char* y2,
                  const char* segments) {
        Type(*panel, "EditFunction", function);
        Type(*panel, "EditX1", x1);
        Leave(*panel, "EditX1");
        Type(*panel, "EditX2", x2);
        Type(*panel, "EditY1", y1);
        Type(*panel, "EditY2", y2);
        Type(*panel, "EditSeg", segments);
    }
    // The user looks at frame `frame` (from 0) while the animation pauses after it.
    void AtFrame(int frame, std::function<void()> look) {
        platform.Idle(frame - static_cast<int>(queued_));
        platform.Then(std::move(look));
        queued_ = frame + 1;
    }
    RecordingPlatform platform;
    std::unique_ptr<TControl_Panel> panel;

private:
    std::size_t queued_ = 0;
};

TEST_F(TesvikTest, StartsWithItsWindowsAndControlsAsDesigned) {
    EXPECT_EQ(panel->Caption(), "Derivace funkce");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{5, 105}));
    EXPECT_EQ(panel->Geometry().Size(), (graph2d::TSize{319, 316}));
    struct TControlRow {
        const char* Name;
        const char* Text;
        graph2d::TRect Place;
    };
    const TControlRow rows[] = {
        {"Button1", "Kresli", {7, 7, 65, 26}},
        {"Button3", "Vymaž", {88, 8, 75, 25}},
        {"Button2", "Konec", {189, 7, 59, 26}},
        {"StaticText1", "f(x)=", {13, 52, 28, 20}},
        {"EditFunction", "sin(x)", {46, 52, 202, 21}},
        {"StaticText5", "Zorné pole", {33, 85, 69, 20}},
        {"StaticText2", "x", {20, 111, 10, 20}},
        {"EditX1", "-2*pi", {33, 111, 39, 21}},
        {"EditX2", "2*pi", {85, 111, 39, 21}},
        {"StaticText7", "y", {143, 110, 11, 20}},
        {"EditY1", "-1.5", {156, 110, 40, 21}},
        {"EditY2", "1.5", {208, 110, 40, 21}},
        {"StaticText3", "Počet segmentů", {52, 143, 101, 20}},
        {"EditSeg", "500", {208, 143, 40, 21}},
        {"Button4", "Barva funkce", {32, 176, 89, 25}},
        {"FunctColor_Image", "", {128, 176, 97, 25}},
        {"Button5", "Barva derivace", {32, 208, 89, 25}},
        {"DerivColor_Image", "", {128, 208, 97, 25}},
        {"CheckBox1", "Ukaž osy", {33, 280, 112, 20}},
    };
    for (const TControlRow& row : rows) {
        graph2d::TWidget* control = panel->FindChild(row.Name);
        ASSERT_NE(control, nullptr) << row.Name;
        EXPECT_EQ(testing_support::TextOf(*control), row.Text) << row.Name;
        if (control->Kind() == graph2d::TWidgetKind::Label) {  // a label sizes itself to its whole text
            EXPECT_EQ(control->Geometry().TopLeft(), row.Place.TopLeft()) << row.Name;
            EXPECT_TRUE(static_cast<graph2d::TLabel*>(control)->AutoSize()) << row.Name;
        } else {
            EXPECT_EQ(control->Geometry(), row.Place) << row.Name;
        }
    }
    EXPECT_TRUE(panel->CheckBox1->Checked());
    for (graph2d::TWidget* big :
         {static_cast<graph2d::TWidget*>(panel->StaticText3), static_cast<graph2d::TWidget*>(panel->CheckBox1)})
        EXPECT_EQ(big->Font().PixelHeight, 15) << big->Name();
    EXPECT_EQ(panel->EditSeg->Font(), panel->Font());

    ASSERT_NE(Draw2D, nullptr);
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "2D Graphic Plane");
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{335, 102}));
    EXPECT_EQ(Draw2D->PlotWidth(), PlotSize);
    EXPECT_EQ(Draw2D->PlotHeight(), PlotSize);
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_TRUE(platform.Boxes.empty());

    // Both colours and their swatches, filled whole.
    EXPECT_EQ(Draw2D->CurveColor, FunctionBlue);
    EXPECT_EQ(panel->DerivColor, DerivativeGreen);
    for (auto [swatch, c] :
         {std::pair{panel->FunctColor_Image, FunctionBlue}, {panel->DerivColor_Image, DerivativeGreen}})
        for (auto [x, y] : {std::pair{0, 0}, {96, 24}, {48, 12}}) EXPECT_EQ(swatch->Bitmap().Get(x, y), c);

    // The settings were read: the view of the defaults and its step.
    EXPECT_EQ(Draw2D->ViewX1, -2 * Pi);
    EXPECT_EQ(Draw2D->ViewX2, 2 * Pi);
    EXPECT_EQ(Draw2D->ViewY1, -1.5);
    EXPECT_EQ(Draw2D->ViewY2, 1.5);
    EXPECT_EQ(Draw2D->StepX, 4 * Pi / 500);
}

// sin from -2pi to 2pi and its difference quotient, close to cos. The point starts on
// the left edge, where no cross fits; both crosses show once it is 5 pixels inside.
TEST_F(TesvikTest, TheDefaultAnimationShowsSinItsQuotientAndTheCrossesOnceInside) {
    AtFrame(0, [this] {
        ASSERT_GE(panel->PointCount, 500);
        for (int i = 0; i < panel->PointCount; ++i) {
            const double x = Draw2D->Points1[i].x;
            ASSERT_NEAR(Draw2D->Points1[i].y, std::sin(x), 1e-15) << i;
            ASSERT_EQ(Draw2D->Points2[i].x, x);
            ASSERT_NEAR(Draw2D->Points2[i].y, std::cos(x), 1e-5) << i;
        }
        EXPECT_EQ(Draw2D->Points1[0].x, -2 * Pi);
        EXPECT_EQ(CountOf(Blue), 0);
        ExpectColumn(0, 250, 253, White);  // no arm of the cross at P = (0, 249)
    });
    AtFrame(4, [] { EXPECT_EQ(CountOf(Blue), 0); });  // x0 at column 4
    AtFrame(5, [this] {
        // x0 at column 5: P at (5, 228), Q at (5, 84); the ordinate of Q runs down column 5.
        ExpectRow(228, 0, 4, Red);
        ExpectRow(84, 0, 4, Blue);
        ExpectRow(84, 6, 9, Blue);
        ExpectColumn(5, 79, 83, Blue);
        ExpectColumn(5, 84, 248, DerivativeGreen);
        Click(*panel, "Button2");  // "Konec" in the middle of the animation
    });
    Click(*panel, "Button1");
    EXPECT_EQ(platform.Sleeps, std::vector<int>(5, 50));
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
    EXPECT_TRUE(platform.Boxes.empty());
}

struct TRunCase {
    const char* Segments;
    int Points;
    double LastX;
};

// Repeated addition decides the points: with h = 0.01 the 401st x lies just above 2,
// with h = 0.005 the 801st just below. One frame per point, each followed by 50 ms.
TEST_F(TesvikTest, RepeatedAdditionDecidesThePointsAndTheFrames) {
    for (const TRunCase& c : {TRunCase{"400", 400, 1.99}, TRunCase{"800", 801, 2.0}}) {
        Start();
        platform.Sleeps.clear();
        Settings("x^2", "-2", "2", "-1.5", "1.5", c.Segments);
        Click(*panel, "Button1");
        EXPECT_EQ(static_cast<int>(platform.Sleeps.size()), c.Points) << c.Segments;
        ASSERT_EQ(panel->PointCount, c.Points) << c.Segments;
        EXPECT_NEAR(Draw2D->Points1[c.Points - 1].x, c.LastX, 1e-12) << c.Segments;
        EXPECT_LE(Draw2D->Points1[c.Points - 1].x, 2.0);
        for (int i = 0; i < c.Points; ++i)  // f' = 2x: a line through the origin of slope 2
            ASSERT_NEAR(Draw2D->Points2[i].y, 2 * Draw2D->Points2[i].x, 1e-5) << i;
        EXPECT_TRUE(platform.Boxes.empty());
    }
}

// f = 3 - x on [-1, 5] x [-2, 4]: 83 pixels a unit both ways, x = -1 at column 0 and
// y = 4 at row 0. The third frame has x0 = 1: P = (1, 2) at pixel (166, 166), Q = (1, -1)
// at (166, 415), R = (2, 1) at (249, 249), S = (2, 2) at (249, 166), T = (1, 0) at (166, 332).
TEST_F(TesvikTest, AFrameDrawsTheSlopeTriangleAndItsLabelsAtTheirPixels) {
    Settings("3-x", "-1", "5", "-2", "4", "6");
    AtFrame(2, [] {
        EXPECT_EQ(At(100, 100), FunctionBlue);     // f runs down the diagonal
        EXPECT_EQ(At(300, 415), DerivativeGreen);  // f' = -1 along row 415
        ExpectRow(166, 161, 165, Red);             // the cross at P, left of the run
        ExpectColumn(166, 161, 165, Red);
        ExpectColumn(166, 167, 170, Red);
        ExpectRow(166, 166, 248, Black);  // the run P-S, without S
        EXPECT_EQ(At(249, 166), White);
        for (int k = 0; k <= 82; ++k) ASSERT_EQ(At(166 + k, 166 + k), Black) << k;  // the tangent P-R
        ExpectColumn(249, 167, 249, DerivativeGreen);                               // the rise R-S
        ExpectColumn(166, 333, 415, DerivativeGreen);                               // the ordinate Q-T
        EXPECT_EQ(At(166, 332), Red);    // T itself is left to the axis's tick
        ExpectRow(415, 161, 165, Blue);  // the cross at Q
        ExpectRow(415, 167, 170, Blue);
        ExpectColumn(166, 416, 419, Blue);
        ExpectText(468, 483, "f(x)", FunctionBlue);  // 30 left of and 15 above the last points
        ExpectText(468, 400, "der f(x)", DerivativeGreen);
        ExpectText(207, 172, "1", Black);
        ExpectText(255, 207, "der. f(x)", DerivativeGreen);
        ExpectText(172, 373, "der. f(x)", DerivativeGreen);
    });
    Click(*panel, "Button1");
    EXPECT_EQ(platform.Sleeps.size(), 7u);
    EXPECT_TRUE(platform.Boxes.empty());
}

struct TFailureCase {
    const char* Function;
    const char* X1;
    const char* X2;
    const char* Segments;
    TShownBox::Kind Kind;
    const char* Text;
    bool FunctionDrawn;
};

// An error shows its box and ends the animation at that frame; a fault ends it with the
// general box. Either way the program goes on and draws the next request.
TEST_F(TesvikTest, AnErrorOrAFaultEndsTheAnimationAndTheProgramGoesOn) {
    const TFailureCase cases[] = {
        {"1/x", "-1", "1", "2", TShownBox::Error, "Dělení nulou", false},  // a point at 0
        // Near the pole the value's pixel leaves the 32-bit range.
        {"1/(x-0.000000001)", "-1", "1", "2", TShownBox::Fault, "Invalid floating point operation", false},
        // f is fine at 0, but f(0 + 10^-10) is not: the derivative fails there.
        {"sqrt(-x)", "-1", "0", "4", TShownBox::Error, "Záporný argument odmocniny", true},
    };
    for (const TFailureCase& c : cases) {
        Start();
        platform.Boxes.clear();
        platform.Sleeps.clear();
        Settings(c.Function, c.X1, c.X2, "-1.5", "1.5", c.Segments);
        Click(*panel, "Button1");
        ASSERT_EQ(platform.Boxes.size(), 1u) << c.Function;
        EXPECT_EQ(platform.Boxes[0].BoxKind, c.Kind) << c.Function;
        EXPECT_EQ(platform.Boxes[0].Text, c.Text) << c.Function;
        EXPECT_TRUE(platform.Sleeps.empty()) << c.Function;
        EXPECT_EQ(CountOf(FunctionBlue) > 0, c.FunctionDrawn) << c.Function;
        EXPECT_EQ(CountOf(DerivativeGreen), 0) << c.Function;

        Type(*panel, "EditFunction", "x");
        Click(*panel, "Button1");
        EXPECT_EQ(platform.Boxes.size(), 1u) << c.Function;
        EXPECT_GT(platform.Sleeps.size(), 2u) << c.Function;
        EXPECT_GT(CountOf(DerivativeGreen), 0) << c.Function;
    }
}

struct TRefusalCase {
    const char* X1;
    const char* X2;
    const char* Segments;
    const char* Text;
};

// Settings that cannot be drawn are refused before anything is drawn: a bound that is
// no formula, a segment count the point lists cannot take, and a step so small against
// the bounds that repeated addition would find more than 801 points (or never reach x2).
TEST_F(TesvikTest, SettingsThatCannotBeDrawnAreRefusedBeforeDrawing) {
    const TRefusalCase cases[] = {
        {"-2*pi", "2*", "500", "Chybný výraz"},
        {"-2*pi", "2*pi", "0", messages::BadSegmentCount},
        {"-2*pi", "2*pi", "801", messages::BadSegmentCount},
        {"-2*pi", "2*pi", "sto dvacet", messages::BadSegmentCount},
        {"1000000", "1000000.0000001", "800", messages::TooManyPoints},
        {"1", "1", "500", messages::TooManyPoints},
    };
    for (const TRefusalCase& c : cases) {
        Start();
        platform.Boxes.clear();
        platform.Sleeps.clear();
        Settings("sin(x)", c.X1, c.X2, "-1.5", "1.5", c.Segments);
        Click(*panel, "Button1");
        ASSERT_EQ(platform.Boxes.size(), 1u) << c.X2 << " " << c.Segments;
        EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
        EXPECT_EQ(platform.Boxes[0].Text, c.Text) << c.X2 << " " << c.Segments;
        EXPECT_TRUE(platform.Sleeps.empty());
        EXPECT_TRUE(PlotIsWhite()) << c.X2 << " " << c.Segments;
    }
}

// Leaving EditX1 sets the point to the new left end; the frame after it adds the step
// still in force, and the frames after that use the new one.
TEST_F(TesvikTest, LeavingEditX1DuringTheAnimationRestartsThePointAtTheLeftEnd) {
    Settings("x", "0", "10", "-1.5", "1.5", "10");
    std::vector<double> seen;
    for (int frame = 0; frame < 20; ++frame)
        platform.Then([this, frame, &seen] {
            seen.push_back(panel->CurrentX);
            if (frame == 3) {
                Type(*panel, "EditX1", "5");
                Leave(*panel, "EditX1");
            }
        });
    Click(*panel, "Button1");
    EXPECT_EQ(seen, (std::vector<double>{0, 1, 2, 3, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10}));
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(TesvikTest, LeavingEditX1WithAWrongBoundShowsItsMessageAndKeepsThePoint) {
    panel->CurrentX = 0.25;
    Type(*panel, "EditX1", "-");
    Leave(*panel, "EditX1");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Text, "Chybný výraz");
    EXPECT_EQ(panel->CurrentX, 0.25);
    EXPECT_EQ(Draw2D->ViewX1, -2 * Pi);
}

// Both choices open the one dialog, which starts from the colour last chosen in it by
// either; a cancelled choice changes nothing; the next drawing uses the new colours.
TEST_F(TesvikTest, TheTwoColourChoicesShareOneDialog) {
    constexpr TColor First{10, 20, 30}, Second{40, 50, 60}, Third{70, 80, 90};
    platform.AnswerColor(First);
    Click(*panel, "Button4");
    platform.AnswerColor(std::nullopt);
    Click(*panel, "DerivColor_Image");
    platform.AnswerColor(Second);
    Click(*panel, "Button5");
    platform.AnswerColor(Third);
    Click(*panel, "FunctColor_Image");
    EXPECT_EQ(platform.Initials, (std::vector<TColor>{Black, First, First, Second}));
    EXPECT_EQ(Draw2D->CurveColor, Third);
    EXPECT_EQ(panel->DerivColor, Second);
    EXPECT_EQ(panel->FunctColor_Image->Bitmap().Get(48, 12), Third);
    EXPECT_EQ(panel->DerivColor_Image->Bitmap().Get(48, 12), Second);

    Type(*panel, "EditSeg", "1");
    Click(*panel, "Button1");
    EXPECT_GT(CountOf(Third), 0);
    EXPECT_GT(CountOf(Second), 0);
    EXPECT_EQ(CountOf(FunctionBlue) + CountOf(DerivativeGreen), 0);
}

// Without axes the first frame has no red at all (no cross fits at the left edge);
// "Vymaž" whitens the plot and shows it at once.
TEST_F(TesvikTest, TheAxesFollowTheCheckBoxAndVymazWhitensThePlot) {
    Type(*panel, "EditSeg", "1");
    testing_support::Tick(*panel, "CheckBox1", false);
    AtFrame(0, [] { EXPECT_EQ(CountOf(Red), 0); });
    Click(*panel, "Button1");
    testing_support::Tick(*panel, "CheckBox1", true);
    Click(*panel, "Button1");
    ExpectColumn(249, 100, 120, Red);  // the y axis along x = 0

    const int repaints = platform.RepaintCount;
    Click(*panel, "Button3");
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_GT(platform.RepaintCount, repaints);
    EXPECT_TRUE(platform.Boxes.empty());
}

}  // namespace
}  // namespace tesvik
