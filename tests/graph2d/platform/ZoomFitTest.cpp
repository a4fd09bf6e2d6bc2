// A projector zoom that fits the screen: the largest factor at which every window lies
// within the available area, the windows moved apart where they would overlap, and
// every program's real windows kept on a 1600 x 1000 screen at --zoom 2 and --zoom 8.
#include "flokat/ControlPanel.h"
#include "graph2d/kit/Program.h"
#include "graph2d/platform/Zoom.h"
#include "lumora/ControlPanel.h"
#include "lumora/ExamplesWindow.h"
#include "nodrel/ControlPanel.h"
#include "orbanel/ControlPanel.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using graph2d::FitZoom;
using graph2d::TPoint;
using graph2d::TRect;

struct TFitCase {
    const char* Name;
    int Asked;
    std::vector<TRect> Windows;
    TRect Available;
    int Factor;
    std::vector<TPoint> Positions;
};

const TFitCase FitCases[] = {
    {"small enough for the zoom asked", 8, {{0, 0, 100, 100}}, {0, 0, 1600, 1000}, 8, {{0, 0}}},
    {"designed places kept", 4, {{10, 10, 300, 200}}, {0, 0, 1600, 1000}, 4, {{10, 10}}},
    // 1000 / 4 = 250 rows at 4 are too few; at 3, 333 rows hold the window moved up.
    {"a smaller zoom", 8, {{0, 40, 300, 300}}, {0, 0, 1600, 1000}, 3, {{0, 0}}},
    // A panel along the top: at 2 the area starts at designed row 15 and has 485 rows.
    {"below a panel", 2, {{0, 0, 200, 485}}, {0, 30, 1600, 970}, 2, {{0, 15}}},
    {"below a panel, one row too many", 2, {{0, 0, 200, 486}}, {0, 30, 1600, 970}, 1, {{0, 0}}},
    {"overlapping windows side by side",
     2,
     {{50, 50, 100, 100}, {0, 0, 100, 100}},
     {0, 0, 1000, 1000},
     2,
     {{100, 0}, {0, 0}}},
    {"too wide for a row: pushed inside",
     2,
     {{0, 0, 300, 100}, {250, 450, 300, 100}},
     {0, 0, 1000, 1000},
     2,
     {{0, 0}, {200, 400}}},
    {"even 1 does not fit: as designed",
     2,
     {{5, 6, 2000, 100}, {0, 0, 10, 10}},
     {0, 0, 1600, 1000},
     1,
     {{5, 6}, {0, 0}}},
    // A plot of 500 rows with its designed title bar needs 1054 device rows at 2.
    {"a plot of 500 rows at 1000", 2, {{0, 0, 508, 527}}, {0, 0, 1600, 1000}, 1, {{0, 0}}},
};

TEST(ZoomFit, TheLargestZoomThatFitsAndWhereTheWindowsGo) {
    for (const TFitCase& c : FitCases) {
        SCOPED_TRACE(c.Name);
        const graph2d::TZoomFit fit = FitZoom(c.Asked, c.Windows, c.Available);
        EXPECT_EQ(fit.Factor, c.Factor);
        EXPECT_EQ(fit.Positions, c.Positions);
    }
}

using TWindows = std::vector<std::unique_ptr<graph2d::TWindow>>;

template <class... T>
constexpr auto Make = graph2d::MakeStartupWindows<T...>;

const std::function<TWindows()> Programs[] = {
    Make<lumora::TControl_Panel, lumora::TForm1>,
    Make<tesvik::TControl_Panel>,
    Make<orbanel::TControl_Panel>,
    Make<vintra::TControl_Panel>,
    Make<nodrel::TControl_Panel>,
    Make<flokat::TControlPanel>,
    Make<zitbel::TForm1>,
};

// The real windows as each program makes them, measured at their designed size.
TEST(ZoomFit, EveryProgramsWindowsStayOnTheScreen) {
    const TRect screens[] = {{0, 0, 1600, 1000}, {0, 0, 3840, 2160}};
    for (const auto& create : Programs) {
        testing_support::ScriptedPlatform platform;
        const TWindows windows = create();
        std::vector<TRect> rects;
        for (const graph2d::TWindow* w : graph2d::ProgramWindows()) rects.push_back(w->DesignedOuterRect());
        ASSERT_GE(rects.size(), 2u);
        for (const TRect& screen : screens)
            for (const int asked : {2, 8}) {
                SCOPED_TRACE(windows.front()->Caption() + " at zoom " + std::to_string(asked));
                const graph2d::TZoomFit fit = FitZoom(asked, rects, screen);
                // Every plot is 500 rows or more under a title bar: none grows on 1000 rows.
                if (screen.Height == 1000) {
                    EXPECT_EQ(fit.Factor, 1);
                } else {
                    EXPECT_GE(fit.Factor, 2);
                }
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    const TRect shown{fit.Positions[i].X * fit.Factor, fit.Positions[i].Y * fit.Factor,
                                      rects[i].Width * fit.Factor, rects[i].Height * fit.Factor};
                    EXPECT_TRUE(screen.Contains(shown)) << i;
                }
            }
    }
}

}  // namespace
