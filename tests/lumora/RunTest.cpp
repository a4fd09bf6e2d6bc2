// The drawing run the drawing buttons share: the family over k, motion, stop, errors
// and refusals, the axes styles, and runs started inside a paused run. The curves are
// the lines y = k, so each member of a family is one pixel row.
#include "tests/lumora/LumoraFixture.h"

#include <functional>

namespace lumora::testing {
namespace {

using Rows = std::set<int>;

struct TFamilyCase {
    const char *K1, *K2, *Hk;
    bool Motion;
    std::vector<Rows> Shown;  // at each pause, and at the end of the run
    size_t PacedFrames;
};

// The first curve always; with motion each curve alone, and last the one for the first
// k beyond k2; only motion waits for the display.
TEST_F(LumoraTest, AFamilyDrawsItsCurvesAccumulatedOrInMotion) {
    const TFamilyCase cases[] = {
        {"1", "1", "1", false, {{RowOf1}}, 0},
        {"1", "1", "1", true, {{RowOf1}, {RowOf2}}, 0},
        {"3", "1", "1", false, {{RowOf3}}, 0},
        {"3", "1", "1", true, {{RowOf3}, {RowOf4}}, 0},
        {"1", "3", "1", false, {{RowOf1}, {RowOf1, RowOf2}, {RowOf1, RowOf2, RowOf3}}, 0},
        {"1", "3", "1", true, {{RowOf1}, {RowOf2}, {RowOf3}, {RowOf4}}, 2},
    };
    for (const TFamilyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.K1 << " " << c.K2 << " " << c.Hk << (c.Motion ? " motion" : ""));
        Click(*panel, "Button3");
        Family(c.K1, c.K2, c.Hk, c.Motion);
        platform.ProcessCount = 0;
        platform.PacedWaits.clear();
        std::vector<Rows> shown;
        for (size_t i = 0; i < c.Shown.size(); ++i) platform.Then([&] { shown.push_back(RowsWith(Blue)); });
        Click(*panel, "ButtonF");
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(RowsWith(Blue), c.Shown.back());
        EXPECT_EQ(platform.ProcessCount, static_cast<int>(c.Shown.size()));
        EXPECT_EQ(platform.PacedWaits.size(), c.PacedFrames);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The curve being traced is completed; in motion no final curve follows.
TEST_F(LumoraTest, StopEndsTheFamilyAfterTheCurveShown) {
    for (bool motion : {false, true}) {
        SCOPED_TRACE(motion ? "motion" : "accumulated");
        Click(*panel, "Button3");
        Click(*panel, "Button5");  // no run goes on: the next run clears it
        Family("1", "5", "1", motion);
        platform.ProcessCount = 0;
        platform.Idle(1);
        platform.Then([&] { Click(*panel, "Button5"); });
        Click(*panel, "ButtonF");
        EXPECT_EQ(platform.ProcessCount, 2);
        EXPECT_EQ(RowsWith(Blue), (motion ? Rows{RowOf2} : Rows{RowOf1, RowOf2}));
    }
}

// A step that never passes k2 goes on until "stop", the same curve over and over
// when k does not move.
TEST_F(LumoraTest, AStepThatNeverPassesTheLastValueGoesOnUntilStop) {
    const std::pair<const char*, Rows> cases[] = {
        {"0", {RowOf1}}, {"10^(-20)", {RowOf1}}, {"-1", {RowOf1, 326, 362, 398, 435}},  // k = 1, 0, -1, -2, -3
    };
    for (const auto& [hk, rows] : cases) {
        SCOPED_TRACE(hk);
        Click(*panel, "Button3");
        Family("1", "2", hk, false);
        platform.ProcessCount = 0;
        platform.Idle(4);
        platform.Then([&] { Click(*panel, "Button5"); });
        Click(*panel, "ButtonF");
        EXPECT_EQ(platform.ProcessCount, 5);
        EXPECT_EQ(RowsWith(Blue), rows);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(LumoraTest, AColourChosenDuringAPauseAppliesFromTheNextCurve) {
    constexpr TColor Red{200, 0, 0};
    Family("1", "2", "1", false);
    platform.AnswerColor(Red);
    platform.Then([&] { Click(*panel, "Button4"); });
    Click(*panel, "ButtonF");
    EXPECT_EQ(RowsWith(Blue), Rows{RowOf1});
    EXPECT_EQ(RowsWith(Red), Rows{RowOf2});
}

// "vymaž" in a pause: the next curve on a white plot, the axes not drawn again.
TEST_F(LumoraTest, ClearDuringAPauseLeavesTheNextCurveAlone) {
    Set("EditFce", "k");
    Set("EditK2", "2");
    platform.Then([&] { Click(*panel, "Button3"); });
    Click(*panel, "ButtonF");
    EXPECT_EQ(RowsWith(Blue), Rows{RowOf2});
    EXPECT_TRUE(RowsWith(AxisRed).empty());
}

// The axes style is read at every frame: chosen in a pause, it draws the next frame.
TEST_F(LumoraTest, MotionRedrawsTheAxesOfTheStyleCheckedNow) {
    Family("1", "1", "1", true);
    platform.Then([&] { Click(*panel, "RadioButton1"); });
    Click(*panel, "ButtonF");
    EXPECT_EQ(RowsWith(Blue), Rows{RowOf2});
    EXPECT_FALSE(RowsWith(AxisRed).empty());
}

// The fields before the axes: an error leaves the plot as it was, with no repaint.
TEST_F(LumoraTest, AnErrorBeforeTheAxesLeavesThePlotUnchanged) {
    struct {
        const char *Field, *Text, *Button, *Message;
    } cases[] = {
        {"EditX1", "x y", "ButtonF", "Chybny vyraz"},
        {"EditY1", "sqrt(-1)", "ButtonF", "Záporný argument odmocniny"},
        {"Edithk", "1/0", "ButtonF", "Dělení nulou"},
        {"Editt2", "ln(0)", "ButtonX", "Nepřípustný argument logaritmu"},
        {"Editt1_Pol", "1..5", "ButtonR", "Chybne cislo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        Restart();
        Set(c.Field, c.Text);
        const int repaints = platform.RepaintCount;
        Click(*panel, c.Button);
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.Message});
        EXPECT_TRUE(PlotIsWhite());
        EXPECT_EQ(platform.RepaintCount, repaints);
        EXPECT_EQ(FieldText(c.Field), c.Text);
    }
}

// Bounds that would make a tracing never end are refused before anything is drawn.
TEST_F(LumoraTest, ABoundThatCouldNotEndIsRefusedBeforeDrawing) {
    struct {
        std::vector<std::pair<const char*, const char*>> Fields;
        const char *Button, *Message;
    } cases[] = {
        {{{"EditX1", "9"}}, "ButtonF", "Nepřípustné rozměry výstupního okna"},
        {{{"EditY2", "-10"}}, "ButtonR", "Nepřípustné rozměry výstupního okna"},
        {{{"Editt2", "0"}}, "ButtonY", "Nulový interval parametru"},
        // a step below the spacing of the doubles near 10^20: t would never move
        {{{"Editt1", "10^20"}, {"Editt2", "10^20+10^4"}}, "ButtonX", "Příliš mnoho bodů křivky"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fields.back().second);
        Restart();
        for (const auto& [field, text] : c.Fields) Set(field, text);
        Click(*panel, c.Button);
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.Message});
        EXPECT_TRUE(PlotIsWhite());
    }
}

// The domain of the function graph is read after the axes: its errors and refusals
// leave the axes on the plot.
TEST_F(LumoraTest, TheFunctionDomainIsReadAfterTheAxes) {
    struct {
        const char *X1, *X2, *Message;
    } cases[] = {
        {"x y", "8", "Chybny vyraz"},
        {"-8", "fa(-1)", "Nepřípustný argument faktoriálu"},
        {"-10^9", "10^9", "Příliš mnoho bodů křivky"},  // 5.6 * 10^10 samples of 0.036
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X1);
        Restart();
        Set("EditDefX1", c.X1);
        Set("EditDefX2", c.X2);
        Click(*panel, "ButtonF");
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.Message});
        TExpectedPlot expected;
        expected.StandardAxes();
        ExpectPlotIs(expected.Plot);
    }
}

TEST_F(LumoraTest, TheThreeAxesStyles) {
    struct {
        const char* Radio;
        std::function<void(graph2d::TDraw2D&)> Axes;
    } cases[] = {
        {"RadioButton1",
         [](graph2d::TDraw2D& p) {
             p.DrawXAxis(-9, 9, 0, AxisRed);
             p.DrawYAxis(-9, 9, 0, AxisRed);
             p.DrawHorizontal(-9, 9, 0, AxisRed);
         }},
        // 5 % of the view inside the lower and left edges, ending 5 % before the others
        {"RadioButton2",
         [](graph2d::TDraw2D& p) {
             p.DrawXAxis(-8.1, 8.1, -8.1, AxisRed);
             p.DrawYAxis(-8.1, 8.1, -8.1, AxisRed);
             p.DrawHorizontal(-8.1, 8.1, -8.1, AxisRed);
         }},
        {"RadioButton3", [](graph2d::TDraw2D&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Radio);
        Click(*panel, "Button3");
        Set("EditFce", "100");  // a curve wholly above the view
        Click(*panel, c.Radio);
        Click(*panel, "ButtonF");
        TExpectedPlot expected;
        c.Axes(expected.Plot);
        ExpectPlotIs(expected.Plot);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// A run started in a pause runs inside it and shares the family: the paused run goes
// on with the values the inner one left, here past its own last value.
TEST_F(LumoraTest, ARunStartedDuringAPauseSharesTheFamily) {
    Family("1", "3", "1", false);
    platform.Then([&] {
        Set("EditK2", "1");
        Set("EditFce", "k+1");
        Click(*panel, "ButtonF");
    });
    Click(*panel, "ButtonF");
    EXPECT_EQ(platform.ProcessCount, 2);
    EXPECT_EQ(RowsWith(Blue), (Rows{RowOf1, RowOf2}));
    EXPECT_EQ(Draw2D->VarK, 3);  // the inner run left 2, the outer added its step
}

}  // namespace
}  // namespace lumora::testing
