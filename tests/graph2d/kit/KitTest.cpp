// The program kit: a small sample program on the frame, driven through the test
// support as a user would, and the platform's handler boundary and frame pacer.
#include "graph2d/Graph2d.h"
#include "tests/support/Printers.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <vector>

namespace sample {

class TSamplePanel;
TSamplePanel* SamplePanel = nullptr;
graph2d::TDraw2D* Draw2D = nullptr;

const graph2d::TControlForm Form{"Sample", 20, 30, 300, 200, {"MS Sans Serif", 11}, std::nullopt};

// A form with one control of each kind; its handlers record what they saw.
class TSamplePanel : public graph2d::TControlWindow<TSamplePanel> {
public:
    TSamplePanel() : TControlWindow(SamplePanel, Draw2D, Form) {
        using namespace graph2d;
        Panel1 = AddPanel(*this, "Panel1", {8, 40, 200, 100});
        Edit1 = AddEdit(*Panel1, "Edit1", "2*pi", {10, 5, 80, 21});
        SetControlFont(*Edit1, {"Times New Roman", 19, true});
        Edit1->OnExit = [this] { Exits.push_back(Edit1->Text()); };
        Label1 = AddLabel(*this, "Label1", "f(x)=", {13, 10, 0, 0});
        Check1 = AddCheckBox(*this, "CheckBox1", "pohyb", false, {210, 10, 81, 25});
        Radio1 = AddRadioButton(*Panel1, "RadioButton1", "one", true, {10, 30, 90, 20});
        Radio2 = AddRadioButton(*Panel1, "RadioButton2", "two", false, {10, 50, 90, 20});
        Radio3 = AddRadioButton(*Panel1, "RadioButton3", "three", false, {100, 30, 90, 20});
        Combo1 = AddComboBox(*this, "ComboBox1", {"first", "second"}, false, {10, 150, 150, 24},
                             [this] { Chosen.push_back(Combo1->currentIndex()); });
        Indicator = AddColorIndicator(*this, "ColorIndicator", {210, 40, 65, 22}, [this] { ++IndicatorClicks; });
        AddButton(*this, "Button1", "Draw", {210, 70, 65, 25}, graph2d::THandlerKind::Draws, [this] { Draw(); });
        RunCreation([this] {
            graph2d::TPlotWindowRow row{graph2d::forms::Tesvik};
            row.Width = 40;
            row.Height = 30;
            row.Caption = "Sample plot";
            CreatePlotWindow(row);
            Indicator->Fill({0, 0, 200});
        });
    }
    // A drawing that waits for the user, as a long drawing does.
    void Draw() {
        Draw2D->Canvas().PenColor = {200, 0, 0};
        Draw2D->Canvas().MoveTo(0, 0);
        Draw2D->Canvas().LineTo(10, 0);
        while (true) graph2d::App().AwaitMessages();
    }

    QFrame* Panel1;
    graph2d::TEdit* Edit1;
    QLabel* Label1;
    QCheckBox* Check1;
    QRadioButton *Radio1, *Radio2, *Radio3;
    graph2d::TComboBox* Combo1;
    graph2d::TColorIndicator* Indicator;
    std::vector<std::string> Exits;
    std::vector<int> Chosen;
    int IndicatorClicks = 0;
};

}  // namespace sample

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
        panel->show();
    }
    ScriptedPlatform platform;
    std::unique_ptr<sample::TSamplePanel> panel;
};

TEST_F(KitTest, FramePublishesAndClearsTheProgramWideReferences) {
    EXPECT_EQ(SamplePanel, panel.get());
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_EQ(Draw2D->windowTitle(), "Sample plot");
    EXPECT_EQ(Draw2D->PlotWidth(), 40);
    EXPECT_EQ(Draw2D->ReadPixel(39, 29), graph2d::White);
    EXPECT_TRUE(Draw2D->isVisible());
    panel.reset();
    EXPECT_EQ(SamplePanel, nullptr);
    EXPECT_EQ(Draw2D, nullptr);
}

TEST_F(KitTest, ControlsSitWhereTheFormPutsThem) {
    struct TCase {
        const char* Name;
        QRect Geometry;
        const char* Text;
    };
    const TCase cases[] = {
        {"Panel1", {8, 40, 200, 100}, ""},         {"Edit1", {10, 5, 80, 21}, "2*pi"},
        {"CheckBox1", {210, 10, 81, 25}, "pohyb"}, {"RadioButton2", {10, 50, 90, 20}, "two"},
        {"ComboBox1", {10, 150, 150, 24}, ""},     {"ColorIndicator", {210, 40, 65, 22}, ""},
        {"Button1", {210, 70, 65, 25}, "Draw"},
    };
    for (const TCase& c : cases) {
        auto* control = panel->findChild<QWidget*>(c.Name);
        ASSERT_NE(control, nullptr) << c.Name;
        EXPECT_EQ(control->geometry(), c.Geometry) << c.Name;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
        if (auto* e = qobject_cast<QLineEdit*>(control)) text = e->text();
        EXPECT_EQ(text.toStdString(), c.Text) << c.Name;
    }
    EXPECT_EQ(panel->Label1->pos(), QPoint(13, 10));
    EXPECT_EQ(panel->Label1->text(), "f(x)=");
}

TEST_F(KitTest, FontsComeFromTheFaceNames) {
    const QFont edit = panel->Edit1->font();
    EXPECT_EQ(edit.family(), "Liberation Serif");
    EXPECT_TRUE(edit.italic());
    EXPECT_EQ(edit.pixelSize(), 19);
    EXPECT_EQ(QFontInfo(edit).family(), "Liberation Serif");  // installed, not substituted
    EXPECT_TRUE(QFontInfo(edit).italic());
    EXPECT_EQ(panel->Check1->font().family(), "Liberation Sans");  // the form's own font
}

TEST_F(KitTest, TypingTickingAndChoosingAsAUserDoes) {
    Type(*panel, "Edit1", "-2^3");
    EXPECT_EQ(panel->Edit1->Text(), "-2^3");
    Leave(*panel, "Edit1");
    EXPECT_EQ(panel->Exits, std::vector<std::string>{"-2^3"});
    // Another window taking the focus does not leave the field.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(panel->Edit1, &away);
    EXPECT_EQ(panel->Exits.size(), 1u);

    Tick(*panel, "CheckBox1", true);
    EXPECT_TRUE(panel->Check1->isChecked());
    Tick(*panel, "CheckBox1", true);
    EXPECT_TRUE(panel->Check1->isChecked());

    Click(*panel, "RadioButton3");
    EXPECT_EQ(graph2d::CheckedIndex({panel->Radio1, panel->Radio2, panel->Radio3}), 2);
    Click(*panel, "RadioButton2");
    EXPECT_EQ(graph2d::CheckedIndex({panel->Radio1, panel->Radio2, panel->Radio3}), 1);

    ChooseItem(*panel, "ComboBox1", 1);
    EXPECT_EQ(panel->Chosen, std::vector<int>{1});
    EXPECT_EQ(panel->Combo1->currentText(), "second");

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

// What the canvas draws is on screen once messages are processed, with no repaint asked.
TEST_F(KitTest, CanvasDrawingReachesTheScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Draw2D));
    QCoreApplication::processEvents();
    Draw2D->Canvas().PenColor = {200, 0, 0};
    Draw2D->Canvas().MoveTo(2, 3);
    Draw2D->Canvas().LineTo(9, 3);
    QCoreApplication::processEvents();
    const QPoint at = Draw2D->Image1->mapTo(Draw2D, QPoint(5, 3));
    const QImage screen = Draw2D->screen()->grabWindow(Draw2D->winId()).toImage();
    EXPECT_EQ(screen.pixelColor(at), QColor(200, 0, 0));
    EXPECT_EQ(screen.pixelColor(at + QPoint(0, 1)), QColor(255, 255, 255));
}

// The plot window is the main window: closed during a wait the program ends at once;
// closed when idle it ends once the loop comes round.
TEST_F(KitTest, ClosingThePlotWindowEndsTheProgram) {
    platform.Then([] { Draw2D->close(); });
    Click(*panel, "Button1");
    EXPECT_TRUE(platform.Finished);
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(KitTest, ClosingThePlotWindowWhenIdleQuits) {
    Draw2D->close();
    EXPECT_TRUE(platform.QuitRequested);
    EXPECT_FALSE(platform.Finished);
}

TEST_F(KitTest, ClosingTheControlWindowOnlyHidesIt) {
    panel->close();
    EXPECT_FALSE(platform.QuitRequested);
    EXPECT_TRUE(Draw2D->isVisible());
}

TEST_F(KitTest, FinishHidesThePlotAndEndsAtOnce) {
    panel->Finish();
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->isVisible());
}

const graph2d::TControlForm QuittingForm{"Quits", 20, 30,           300,
                                         200,     {}, std::nullopt, graph2d::TExitKind::QuitsWhenIdle};

struct TQuittingPanel : graph2d::TControlWindow<TQuittingPanel> {
    TQuittingPanel() : TControlWindow(Self, Draw2D, QuittingForm) {
        RunCreation([this] { CreatePlotWindow(graph2d::TPlotWindowRow{graph2d::forms::Tesvik}); });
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
    EXPECT_TRUE(Draw2D->isVisible());
}

TEST(HandlerBoundary, PressesBeyondTheNestingBoundAreIgnored) {
    ScriptedPlatform platform;
    int deepest = 0, presses = 0;
    std::function<void()> press = [&] {
        ++presses;
        deepest = std::max(deepest, graph2d::HandlerDepth());
        graph2d::RunHandler(press);  // the button pressed again while this run processes messages
    };
    graph2d::RunHandler(press);
    EXPECT_EQ(deepest, graph2d::MaxHandlerDepth);
    EXPECT_EQ(presses, graph2d::MaxHandlerDepth);
    EXPECT_EQ(platform.Beeps, 1);  // the one press that was dropped
    EXPECT_EQ(graph2d::HandlerDepth(), 0);
    EXPECT_TRUE(platform.Boxes.empty());
}

// The way out is never dropped: at the deepest drawing a stop and an end still run.
TEST(HandlerBoundary, StopsAndEndsRunBeyondTheBound) {
    for (const graph2d::THandlerKind kind : {graph2d::THandlerKind::Stops, graph2d::THandlerKind::Ends}) {
        ScriptedPlatform platform;
        int ranAt = 0;
        std::function<void()> press = [&] {
            if (graph2d::HandlerDepth() < graph2d::MaxHandlerDepth)
                graph2d::RunHandler(press);
            else
                graph2d::RunHandler([&] { ranAt = graph2d::HandlerDepth(); }, kind);
        };
        graph2d::RunHandler(press);
        EXPECT_EQ(ranAt, graph2d::MaxHandlerDepth + 1);
        EXPECT_EQ(platform.Beeps, 0);
    }
}

// A handler wrongly declared shallow that nests itself still finds a bound: the stack
// stays bounded whatever the kinds say.
TEST(HandlerBoundary, EvenTheWayOutIsBounded) {
    ScriptedPlatform platform;
    int deepest = 0;
    std::function<void()> stop = [&] {
        deepest = std::max(deepest, graph2d::HandlerDepth());
        graph2d::RunHandler(stop, graph2d::THandlerKind::Stops);
    };
    graph2d::RunHandler(stop, graph2d::THandlerKind::Stops);
    EXPECT_EQ(deepest, graph2d::MaxHandlerDepth + graph2d::WayOutReserve);
    EXPECT_EQ(platform.Beeps, 1);
}

// Closing the main window at the deepest drawing ends the program at once.
TEST(HandlerBoundary, ClosingTheMainWindowActsAtEveryDepth) {
    ScriptedPlatform platform;
    std::function<void()> press = [&] {
        if (graph2d::HandlerDepth() < graph2d::MaxHandlerDepth)
            graph2d::RunHandler(press);
        else
            graph2d::MainWindowClosed();
    };
    graph2d::RunHandler(press);
    EXPECT_TRUE(platform.Finished);
}

TEST(HandlerBoundary, AFaultEndsTheHandlerAndIsShown) {
    ScriptedPlatform platform;
    graph2d::RunHandler([] { throw graph2d::ZeroDivideFault(); });
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Text, "Floating point division by zero");
    EXPECT_EQ(graph2d::HandlerDepth(), 0);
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
