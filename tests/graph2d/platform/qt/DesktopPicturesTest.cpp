// The plot-window shell's additions as the desktop shows them, in each of the seven
// programs as it starts: the chords pressed in the plot's Qt window, the clipboard's
// image, the coordinate readout as a window of its own under the real pointer, and a
// pointer between the device pixels of a zoomed plot pixel. The plot is painted with a
// pattern first, so that a picture off by a row, a column or a colour channel shows.
#include "flokat/ControlPanel.h"
#include "graph2d/kit/Program.h"
#include "lumora/ControlPanel.h"
#include "lumora/ExamplesWindow.h"
#include "nodrel/ControlPanel.h"
#include "nodrel/Graph2D_Inter.h"
#include "orbanel/ControlPanel.h"
#include "tests/graph2d/platform/qt/DesktopToolkit.h"
#include "tests/support/Pixels.h"
#include "tests/support/ReadoutViews.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using desktop_support::Desktop;
using desktop_support::Named;
using desktop_support::ViewOf;
using graph2d::TColor;
using graph2d::TPlotWindow;
using testing_support::Pattern;
using TWindows = std::vector<std::unique_ptr<graph2d::TWindow>>;

struct TProgram {
    const char* Name;
    std::function<TWindows()> Start;  // the start-up windows, in the order the program makes them
    std::function<TPlotWindow*()> Plot;
};

// A failing case names its program.
void PrintTo(const TProgram& program, std::ostream* out) { *out << program.Name; }

template <class... TWindow>
constexpr auto Make = graph2d::MakeStartupWindows<TWindow...>;

const TProgram Programs[] = {
    {"lumora", Make<lumora::TControl_Panel, lumora::TForm1>, [] { return lumora::Draw2D; }},
    {"tesvik", Make<tesvik::TControl_Panel>, [] { return tesvik::Draw2D; }},
    {"orbanel", Make<orbanel::TControl_Panel>, [] { return orbanel::Draw2D; }},
    {"vintra", Make<vintra::TControl_Panel>, [] { return vintra::Draw2D; }},
    {"nodrel", Make<nodrel::TControl_Panel>, [] { return nodrel::Draw2D; }},
    {"flokat", Make<flokat::TControlPanel>, [] { return flokat::Draw2D; }},
    {"zitbel", Make<zitbel::TForm1>, [] { return zitbel::Draw2D; }},
};

// The first pixel where the image differs from the pattern, or "" when none does.
std::string FirstDifference(const QImage& image, int width, int height) {
    if (image.width() != width || image.height() != height)
        return "size " + std::to_string(image.width()) + " x " + std::to_string(image.height());
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QColor c = rgb.pixelColor(x, y);
            const TColor want = Pattern(x, y);
            if (c.red() != want.R || c.green() != want.G || c.blue() != want.B)
                return std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

// The bitmap's pixels as an image of their own.
QImage ImageOf(const graph2d::TBitmap24& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Get(x, y);
            image.setPixelColor(x, y, QColor(c.R, c.G, c.B));
        }
    return image;
}

// The coordinate readout: a top-level window of its own, a tool tip's label.
QLabel* Readout() { return qobject_cast<QLabel*>(desktop_support::TopLevelNamed("CoordinateReadout")); }

class DesktopPlotWindow : public ::testing::TestWithParam<TProgram> {
protected:
    void SetUp() override {
        windows = GetParam().Start();
        for (auto& w : windows) w->Show();
        plot = GetParam().Plot();
        ASSERT_NE(plot, nullptr);
        view = &ViewOf(*plot);
        image = &Named(*view, "Image1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    void TearDown() override {
        while (!windows.empty()) windows.pop_back();
    }
    void PaintPattern() { testing_support::PaintPattern(plot->Image1->Bitmap); }
    // A key pressed with Ctrl while the plot window is the active window.
    void PressCtrl(Qt::Key key) {
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, key, Qt::ControlModifier);
    }
    QString Path(const char* name) const { return folder.filePath(name); }

    TWindows windows;
    TPlotWindow* plot = nullptr;
    QWidget* view = nullptr;   // the plot window's Qt window
    QWidget* image = nullptr;  // the plot's Qt widget
    QTemporaryDir folder;
};

INSTANTIATE_TEST_SUITE_P(Programs, DesktopPlotWindow, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(DesktopPlotWindow, CtrlCPutsExactlyThePlotsPixelsOnTheClipboard) {
    PaintPattern();
    QApplication::clipboard()->clear();
    PressCtrl(Qt::Key_C);
    EXPECT_EQ(FirstDifference(QApplication::clipboard()->image(), plot->PlotWidth(), plot->PlotHeight()), "");
    // The clipboard holds a copy: the plot drawn on afterwards leaves it as it was.
    plot->Image1->Bitmap.Set(0, 0, {1, 2, 3});
    EXPECT_EQ(FirstDifference(QApplication::clipboard()->image(), plot->PlotWidth(), plot->PlotHeight()), "");
    EXPECT_TRUE(Desktop().Boxes.empty());
}

TEST_P(DesktopPlotWindow, CtrlSSavesAPngThatReadsBackAsThePlot) {
    PaintPattern();
    Desktop().AnswerSavePng(Path("plot").toStdString());  // typed without an extension
    PressCtrl(Qt::Key_S);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.png"});
    QImage back;
    ASSERT_TRUE(back.load(Path("plot.png"), "PNG"));
    EXPECT_EQ(FirstDifference(back, plot->PlotWidth(), plot->PlotHeight()), "");
    EXPECT_TRUE(Desktop().Boxes.empty());
}

// The readout over the views of tests/support/ReadoutViews.h.
TEST_P(DesktopPlotWindow, TheReadoutShowsThePointUnderThePointerBesideThePlot) {
    using namespace testing_support;
    for (const TReadoutView& v : ReadoutViews(plot->PlotWidth(), plot->PlotHeight())) {
        plot->SetView(v.X1, v.X2, v.Y1, v.Y2);
        QTest::mouseMove(image, QPoint(1, 1));  // a move to where it is would be no move
        QTest::mouseMove(image, QPoint(ReadoutColumn, ReadoutRow));
        QLabel* readout = Readout();
        ASSERT_NE(readout, nullptr);
        ASSERT_TRUE(readout->isVisible());
        EXPECT_EQ(readout->text().toStdString(), v.Text);
    }
    // Clear of every window of the program, the plot window included, and touching the
    // plot window's edge (below it on a screen of the designed size; the test's screen
    // may be smaller).
    const QRect place = Readout()->frameGeometry();
    for (const auto& w : windows) {
        const QWidget& shown = ViewOf(*w);
        EXPECT_FALSE(place.intersects(shown.frameGeometry())) << shown.windowTitle().toStdString();
    }
    EXPECT_FALSE(place.intersects(view->frameGeometry()));
    EXPECT_TRUE(place.intersects(view->frameGeometry().adjusted(-1, -1, 1, 1)));
}

TEST_P(DesktopPlotWindow, TheReadoutLeavesWithThePointerAndTouchesNoPixel) {
    PaintPattern();
    // No view yet: the mapping back from pixels faults, and nothing is shown.
    plot->Mapping.ScaleX = plot->Mapping.ScaleY = 0;
    QTest::mouseMove(image, QPoint(20, 20));
    EXPECT_TRUE(Readout() == nullptr || !Readout()->isVisible());
    plot->SetView(-1, 1, -1, 1);
    QTest::mouseMove(image, QPoint(10, 10));
    ASSERT_NE(Readout(), nullptr);
    EXPECT_TRUE(Readout()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_FALSE(Readout()->isVisible());
    EXPECT_EQ(FirstDifference(ImageOf(plot->Image1->Bitmap), plot->PlotWidth(), plot->PlotHeight()), "");
}

// Started and left alone, a program shows its designed windows and nothing more.
TEST_P(DesktopPlotWindow, AProgramLeftAloneShowsNoReadout) {
    EXPECT_EQ(Readout(), nullptr);
    int visible = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
    EXPECT_EQ(visible, static_cast<int>(windows.size()) + 1);  // and the plot window
}

// flokat waits for "Continue" between steps, letting messages be processed: the keys
// work there too, on the picture as it stands, and the drawing goes on afterwards.
TEST(DesktopPictureKeysDuringADrawing, CopyAndSaveWhileFlokatWaitsForContinue) {
    flokat::TControlPanel panel;
    panel.Show();
    graph2d::TDraw2D& plot = *flokat::Draw2D;
    QWidget& panelView = ViewOf(panel);
    QWidget& plotView = ViewOf(plot);
    QTemporaryDir folder;
    const QString target = folder.filePath("step.png");
    Desktop().AnswerSavePng(target.toStdString());
    plotView.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plotView));
    QImage copied;
    QTimer::singleShot(0, [&] {
        EXPECT_GT(graph2d::HandlerDepth(), 0);  // inside the drawing's handler
        QTest::keyClick(&plotView, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&plotView, Qt::Key_S, Qt::ControlModifier);
        copied = ImageOf(plot.Image1->Bitmap);
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888), copied);
        EXPECT_EQ(QImage(target, "PNG").convertToFormat(QImage::Format_RGB888), copied);
        // Exit in the next wait, once the drawing has gone on.
        QTimer::singleShot(0, [&] { QTest::mouseClick(&Named(panelView, "Button2"), Qt::LeftButton); });
        QTest::mouseClick(&Named(panelView, "Button3"), Qt::LeftButton);
    });
    QTest::mouseClick(&Named(panelView, "Button1"), Qt::LeftButton);
    EXPECT_TRUE(Desktop().Finished);
    EXPECT_FALSE(copied.isNull());
    EXPECT_TRUE(Desktop().Boxes.empty());
}

// Under a projector zoom of 3 the device pixels of plot column 100 arrive at 100,
// 100 1/3 and 100 2/3, which Qt rounds for the widget; each still reads column 100:
// x = (100 - 250)/50 = -3.00, and column 101 reads -2.98 (nodrel's start view).
TEST(DesktopNodrelReadout, EveryDevicePixelOfAZoomedBlockReadsItsPlotPixel) {
    nodrel::TControl_Panel panel;
    panel.Show();
    QWidget& plotView = ViewOf(*nodrel::Draw2D);
    QWidget& image = Named(plotView, "Image1");
    ASSERT_EQ(image.mapTo(&plotView, QPoint(0, 0)), QPoint(0, 0));
    const struct {
        double Column;
        const char* Text;
    } cases[] = {{100, "x = -3.00  y = 3.60"},
                 {100 + 1.0 / 3, "x = -3.00  y = 3.60"},
                 {100 + 2.0 / 3, "x = -3.00  y = 3.60"},
                 {101, "x = -2.98  y = 3.60"}};
    for (const auto& c : cases) {
        const QPointF scene(c.Column, 100.25);
        QMouseEvent move(QEvent::MouseMove, QPointF(scene.toPoint()), scene, scene, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&image, &move);
        const QLabel* readout = Readout();
        ASSERT_NE(readout, nullptr);
        EXPECT_EQ(readout->text().toStdString(), c.Text) << c.Column;
    }
}

}  // namespace
