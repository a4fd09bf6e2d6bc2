// The program kit: a small sample program on the frame, driven through the test
// support as a user would, and the frame pacer. What the desktop shows of the sample
// (fonts, focus, pixels on the screen) is tested through the Qt backend in
// tests/graph2d/platform/qt.
#include "graph2d/Graph2d.h"
#include "tests/graph2d/kit/SamplePanel.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/PlotForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using graph2d::TColor;
using namespace testing_support;
using sample::Draw2D;
using sample::SamplePanel;

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.MessageBudget = 100;
        panel = std::make_unique<sample::TSamplePanel>();
        panel->Show();
    }
    ScriptedPlatform platform;
    std::unique_ptr<sample::TSamplePanel> panel;
};

TEST_F(KitTest, FramePublishesAndClearsTheProgramWideReferences) {
    EXPECT_EQ(SamplePanel, panel.get());
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_EQ(Draw2D->Caption(), "Sample plot");
    EXPECT_EQ(Draw2D->PlotWidth(), 40);
    EXPECT_EQ(Draw2D->ReadPixel(39, 29), graph2d::White);
    EXPECT_TRUE(Draw2D->Visible());
    panel.reset();
    EXPECT_EQ(SamplePanel, nullptr);
    EXPECT_EQ(Draw2D, nullptr);
}

TEST_F(KitTest, ControlsSitWhereTheFormPutsThem) {
    for (const sample::TSampleControl& c : sample::SampleControls) {
        graph2d::TWidget* control = panel->FindChild(c.Name);
        ASSERT_NE(control, nullptr) << c.Name;
        EXPECT_EQ(control->Geometry(), c.Geometry) << c.Name;
        std::string text;
        if (auto* b = dynamic_cast<graph2d::TButton*>(control)) text = b->Caption();
        if (auto* b = dynamic_cast<graph2d::TCheckable*>(control)) text = b->Caption();
        if (auto* e = dynamic_cast<graph2d::TEdit*>(control)) text = e->Text();
        EXPECT_EQ(text, c.Text) << c.Name;
    }
    EXPECT_EQ(panel->Label1->Geometry().TopLeft(), (graph2d::TPoint{13, 10}));
    EXPECT_EQ(panel->Label1->Text(), "f(x)=");
}

// The face a control is given, else its form's; the desktop maps the names to fonts.
TEST_F(KitTest, ControlsTakeTheirOwnFaceOrTheirForms) {
    EXPECT_EQ(panel->Edit1->Font(), (graph2d::TFontFace{"Times New Roman", 19, true}));
    EXPECT_EQ(panel->Check1->Font(), (graph2d::TFontFace{"MS Sans Serif", 11}));
    EXPECT_EQ(panel->Radio1->Font(), (graph2d::TFontFace{"MS Sans Serif", 11}));  // through its panel
}

TEST_F(KitTest, TypingTickingAndChoosingAsAUserDoes) {
    Type(*panel, "Edit1", "-2^3");
    EXPECT_EQ(panel->Edit1->Text(), "-2^3");
    Leave(*panel, "Edit1");
    EXPECT_EQ(panel->Exits, std::vector<std::string>{"-2^3"});

    Tick(*panel, "CheckBox1", true);
    EXPECT_TRUE(panel->Check1->Checked());
    Tick(*panel, "CheckBox1", true);
    EXPECT_TRUE(panel->Check1->Checked());

    Click(*panel, "RadioButton3");
    EXPECT_EQ(graph2d::CheckedIndex({panel->Radio1, panel->Radio2, panel->Radio3}), 2);
    Click(*panel, "RadioButton2");
    EXPECT_EQ(graph2d::CheckedIndex({panel->Radio1, panel->Radio2, panel->Radio3}), 1);

    ChooseItem(*panel, "ComboBox1", 1);
    EXPECT_EQ(panel->Chosen, std::vector<int>{1});
    EXPECT_EQ(panel->Combo1->CurrentText(), "second");

    Click(*panel, "ColorIndicator");
    EXPECT_EQ(panel->IndicatorClicks, 1);
}

TEST_F(KitTest, ColorIndicatorIsFilledWholly) {
    panel->Indicator->Fill({10, 20, 30});
    const graph2d::TBitmap24& bitmap = panel->Indicator->Bitmap();
    ASSERT_EQ(bitmap.Width(), 65);
    ASSERT_EQ(bitmap.Height(), 22);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 65; ++x) ASSERT_EQ(bitmap.Get(x, y), (TColor{10, 20, 30})) << x << "," << y;
}

// The plot window is the main window: closed during a wait the program ends at once;
// closed when idle it ends once the loop comes round.
TEST_F(KitTest, ClosingThePlotWindowEndsTheProgram) {
    platform.Then([] { Draw2D->Closed(); });
    Click(*panel, "Button1");
    EXPECT_TRUE(platform.Finished);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(KitTest, ClosingThePlotWindowWhenIdleQuits) {
    Draw2D->Closed();
    EXPECT_TRUE(platform.QuitRequested);
    EXPECT_FALSE(platform.Finished);
}

TEST_F(KitTest, ClosingTheControlWindowOnlyHidesIt) {
    panel->Closed();
    EXPECT_FALSE(platform.QuitRequested);
    EXPECT_TRUE(Draw2D->Visible());
}

TEST_F(KitTest, FinishHidesThePlotAndEndsAtOnce) {
    panel->Finish();
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
}

const graph2d::TControlForm QuittingForm{"Quits", 20, 30,           300,
                                         200,     {}, std::nullopt, graph2d::TExitKind::QuitsWhenIdle};

struct TQuittingPanel : graph2d::TControlWindow<TQuittingPanel> {
    TQuittingPanel() : TControlWindow(Self, Draw2D, QuittingForm) {
        RunCreation([this] { CreatePlotWindow(graph2d::TPlotWindowRow{tesvik::PlotForm}); });
    }
    inline static TQuittingPanel* Self = nullptr;
};

// A form whose exit quits: the program ends once no handler runs, and the plot stays.
TEST(ExitKind, ExitThatQuitsWaitsForTheHandlers) {
    ScriptedPlatform platform;
    TQuittingPanel quitting;
    quitting.Finish();
    EXPECT_TRUE(platform.QuitRequested);
    EXPECT_FALSE(platform.Finished);
    EXPECT_TRUE(Draw2D->Visible());
}

// The pacer lets a frame through at most once per refresh, however fast the frames are
// made, and a slow frame is not held back further.
TEST(FramePacer, AtMostOneFramePerRefresh) {
    using std::chrono::nanoseconds;
    using namespace std::chrono_literals;
    ScriptedPlatform platform;
    platform.Refresh = 50;  // 20 ms a frame
    graph2d::TFramePacer pacer;
    struct TFrame {
        nanoseconds Work;  // time the frame's drawing takes
    };
    const TFrame frames[] = {{1ms}, {1ms}, {0ms}, {30ms}, {5ms}};
    std::vector<nanoseconds> through;
    for (const TFrame& f : frames) {
        platform.Clock += f.Work;
        pacer.NextFrame();
        through.push_back(platform.Clock);
    }
    const std::vector<nanoseconds> expected{1ms, 21ms, 41ms, 71ms, 91ms};
    EXPECT_EQ(through, expected);
    EXPECT_EQ(platform.ProcessCount, 5);        // messages are processed once per frame besides the waits
    EXPECT_EQ(platform.PacedWaits.size(), 3u);  // the slow frame waited for nothing
}

}  // namespace
