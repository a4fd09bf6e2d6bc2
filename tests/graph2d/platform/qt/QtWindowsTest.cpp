// Windows on the desktop: a model window is a Qt window placed, captioned and coloured
// as its form says; what the user and the window manager do to it reaches the model.
#include "tests/graph2d/platform/qt/QtPeerSupport.h"
#include "tests/support/Printers.h"

#include "graph2d/platform/Platform.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <vector>

namespace {

using namespace graph2d;
using qt_support::Painted;
using qt_support::ShowActive;
using qt_support::ViewOf;

// Records every place the model is told of, by the program or by the toolkit.
class TRecordingWindow : public TWindow {
public:
    using TWindow::TWindow;
    std::vector<TRect> Places;

protected:
    void GeometryChanged() override { Places.push_back(Geometry()); }
};

TEST(QtWindow, IsPlacedByItsOuterCornerAndSizedByItsClientArea) {
    TWindow window("Form1");
    window.SetCaption("Křivky");
    window.SetFont({"Times New Roman", 21, true});
    window.PlaceOuter(1, 0, 428, 751);
    QWidget* view = ViewOf(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isWindow());
    EXPECT_EQ(view->objectName(), "Form1");
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Křivky"));
    EXPECT_EQ(view->pos(), QPoint(1, 0));
    EXPECT_EQ(view->size(), QSize(420, 724));
    EXPECT_FALSE(view->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(view->font().family(), "Liberation Serif");
    EXPECT_EQ(view->font().pixelSize(), 21);
    EXPECT_TRUE(view->font().italic());
    EXPECT_FALSE(view->font().bold());
    EXPECT_EQ(view->font().styleStrategy(), QFont::PreferDefault);
    EXPECT_FALSE(view->isVisible());
    window.Show();
    EXPECT_TRUE(view->isVisible());
    window.Hide();
    EXPECT_FALSE(view->isVisible());
}

// A window without a font of its own has the forms' default, smaller sizes of the bitmap
// face taking its smallest.
TEST(QtWindow, TakesTheFormsDefaultFont) {
    TWindow window("Form1");
    EXPECT_EQ(ViewOf(window)->font().family(), "Liberation Sans");
    EXPECT_EQ(ViewOf(window)->font().pixelSize(), 11);
    window.SetFont({"MS Sans Serif", 10});
    EXPECT_EQ(ViewOf(window)->font().pixelSize(), 11);
}

TEST(QtWindow, FramelessTakesTheWholeOuterRectangle) {
    TWindow window("Draw2D");
    window.SetStyle(TWindow::TStyle::Frameless);
    window.PlaceOuter(300, 40, 200, 100);
    EXPECT_TRUE(ViewOf(window)->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(ViewOf(window)->geometry(), QRect(300, 40, 200, 100));
    window.SetStyle(TWindow::TStyle::Framed);
    EXPECT_FALSE(ViewOf(window)->windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The plot window's white, and any other; without one the desktop's colour is left alone.
TEST(QtWindow, PaintsItsBackground) {
    TWindow window("Draw2D");
    window.Resize(40, 30);
    QWidget& view = *ViewOf(window);
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetPalette));
    EXPECT_FALSE(view.autoFillBackground());
    for (const TColor colour : {White, TColor{10, 120, 230}}) {
        window.SetBackground(colour);
        EXPECT_TRUE(view.autoFillBackground());
        EXPECT_EQ(view.palette().color(QPalette::Window), qt_support::Rgb(colour));
        EXPECT_EQ(Painted(view).pixelColor(20, 15), qt_support::Rgb(colour));
    }
    window.SetBackground(std::nullopt);
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(view.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

TEST(QtWindow, ClosedByTheUserHidesThenRunsOnClose) {
    TWindow window("Draw2D");
    window.PlaceOuter(10, 10, 120, 90);
    int closes = 0;
    bool hiddenFirst = false;
    window.OnClose = [&] {
        ++closes;
        hiddenFirst = !window.Visible();
    };
    window.Show();
    ASSERT_TRUE(ViewOf(window)->close());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(ViewOf(window)->isVisible());
}

// The window manager moves and resizes; the program's own changes come back as no
// second, partial place.
TEST(QtWindow, PlacesGoBothWaysWithoutEchoes) {
    TRecordingWindow window("Form1");
    window.PlaceOuter(20, 30, 308, 227);
    window.Show();
    QWidget& view = *ViewOf(window);
    window.Places.clear();
    window.SetGeometry({50, 60, 150, 110});
    EXPECT_EQ(window.Places, (std::vector<TRect>{{50, 60, 150, 110}}));
    EXPECT_EQ(view.pos(), QPoint(50, 60));
    EXPECT_EQ(view.size(), QSize(150, 110));
    view.move(70, 80);
    EXPECT_EQ(window.Geometry(), (TRect{70, 80, 150, 110}));
    view.resize(160, 120);
    EXPECT_EQ(window.Geometry(), (TRect{70, 80, 160, 120}));
}

TEST(QtWindow, FrameRectIsQtsFrameGeometry) {
    TWindow window("Form1");
    window.PlaceOuter(20, 30, 308, 227);
    window.Show();
    const QRect frame = ViewOf(window)->frameGeometry();
    EXPECT_EQ(App().FrameRect(window), (TRect{frame.x(), frame.y(), frame.width(), frame.height()}));
}

// Ctrl and a letter act in the window that has the focus, and only there.
TEST(QtWindow, ShortcutsRunTheirHandlersInTheirOwnWindow) {
    TWindow first("Form1"), second("Draw2D");
    first.PlaceOuter(10, 10, 200, 100);
    second.PlaceOuter(300, 10, 200, 100);
    std::vector<std::string> ran;
    first.AddShortcut('S', [&] { ran.push_back("first S"); });
    first.AddShortcut('O', [&] { ran.push_back("first O"); });
    second.AddShortcut('S', [&] { ran.push_back("second S"); });
    second.AddShortcut('C', [&] { ran.push_back("second C"); });
    second.Show();
    ShowActive(first);
    QTest::keyClick(ViewOf(first), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(ViewOf(first), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(ViewOf(first), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(ViewOf(first), Qt::Key_S);
    EXPECT_EQ(ran, (std::vector<std::string>{"first S", "first O"}));
    ran.clear();
    ShowActive(second);
    QTest::keyClick(ViewOf(second), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(ViewOf(second), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"second S", "second C"}));
}

// The coordinate readout's look: a plain box in the tool-tip colours, its caption as the
// text, sized to it.
TEST(QtWindow, ToolTipShowsItsCaptionAtItsNaturalSize) {
    TWindow tip("CoordinateReadout", TWindow::TStyle::ToolTip);
    tip.SetFont({"MS Sans Serif", 10});
    tip.SetCaption("x = 1.25; y = -3");
    tip.AdjustSize();
    auto* label = ViewOf<QLabel>(tip);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), "CoordinateReadout");
    EXPECT_EQ(label->text(), "x = 1.25; y = -3");
    EXPECT_EQ(label->windowType(), Qt::ToolTip);
    EXPECT_TRUE(label->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(label->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(label->frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(label->contentsMargins(), QMargins(3, 1, 3, 1));
    EXPECT_EQ(label->foregroundRole(), QPalette::ToolTipText);
    EXPECT_EQ(label->backgroundRole(), QPalette::ToolTipBase);
    EXPECT_TRUE(label->autoFillBackground());
    // The size the readout has always had: its label's natural size, set up as here.
    QLabel reference(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    reference.setFont(QtFont({"MS Sans Serif", 10}));
    reference.setFrameStyle(QFrame::Box | QFrame::Plain);
    reference.setContentsMargins(3, 1, 3, 1);
    reference.setText("x = 1.25; y = -3");
    const QSize natural = reference.sizeHint();
    EXPECT_EQ(tip.Geometry().Size(), (TSize{natural.width(), natural.height()}));
    EXPECT_EQ(label->size(), natural);
    tip.Move(200, 300);
    tip.Show();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->pos(), QPoint(200, 300));
    tip.SetCaption("x = 1.25; y = -3.125");
    tip.AdjustSize();
    reference.setText("x = 1.25; y = -3.125");
    EXPECT_EQ(tip.Geometry(), (TRect{200, 300, reference.sizeHint().width(), reference.sizeHint().height()}));
    EXPECT_EQ(label->size(), reference.sizeHint());
}

// A window made a tool tip, or back, takes the widget of the other kind, and its
// controls with it as they were.
TEST(QtWindow, ChangingToAToolTipAndBackKeepsTheControls) {
    TWindow window("Readout");
    window.SetCaption("one");
    auto* panel = new TPanel(window, "Panel1", {2, 3, 40, 20});
    auto* hidden = new TPanel(window, "Panel2", {50, 3, 40, 20});
    auto* group = new TGroup(window, "Group1", {2, 30, 40, 20});
    hidden->Hide();
    window.SetStyle(TWindow::TStyle::ToolTip);
    auto* label = ViewOf<QLabel>(window);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "one");
    for (const TWidget* control :
         {static_cast<TWidget*>(panel), static_cast<TWidget*>(hidden), static_cast<TWidget*>(group)})
        EXPECT_EQ(ViewOf(*control)->parentWidget(), label) << control->Name();
    EXPECT_EQ(ViewOf(*panel)->geometry(), QRect(2, 3, 40, 20));
    window.Show();
    EXPECT_TRUE(ViewOf(*panel)->isVisible());
    EXPECT_FALSE(ViewOf(*hidden)->isVisible());
    window.SetStyle(TWindow::TStyle::Frameless);
    EXPECT_EQ(ViewOf<QLabel>(window), nullptr);
    EXPECT_TRUE(ViewOf(window)->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(ViewOf(window)->windowTitle(), "one");
    EXPECT_EQ(ViewOf(*group)->parentWidget(), ViewOf(window));
}

// The model's children go first, so no Qt widget is deleted twice.
TEST(QtWindow, GoesWithItsModelAndItsControlsBeforeIt) {
    QPointer<QWidget> view, child;
    {
        TWindow window("Form1");
        auto* panel = new TPanel(window, "Panel1", {0, 0, 50, 50});
        auto* button = new TButton(*panel, "Button1", "Go", {1, 1, 30, 20}, THandlerKind::Draws, nullptr);
        window.Show();
        view = ViewOf(window);
        child = ViewOf(*button);
        ASSERT_TRUE(view && child);
    }
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(child.isNull());
}

}  // namespace
