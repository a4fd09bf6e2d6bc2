// Projector zoom on the desktop: the windows as a user sees them with --zoom 2: twice as
// large, every plot pixel a 2 x 2 block of device pixels, and a press on any device
// pixel of a block reaching the plot pixel it shows. The whole run is at zoom 2, the
// toolkit made at it as a program makes it, in a session that asks for a scaling of its own.
#include "graph2d/plot/Draw2D.h"
#include "lumora/PlotForm.h"
#include "nodrel/ControlPanel.h"
#include "tests/graph2d/platform/qt/DesktopToolkit.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using desktop_support::Desktop;
using desktop_support::Named;
using desktop_support::ViewOf;

constexpr int Zoom = 2;

using testing_support::Pattern;

void PaintPattern(graph2d::TImage& image, QWidget& view) {
    testing_support::PaintPattern(image.Bitmap);
    view.update();
}

// What the window shows, in device pixels, painted as for the screen. (The offscreen
// platform's grabWindow cuts its picture to the window's logical size under a scale
// factor, so it would show only the top-left quarter here.)
QImage Screen(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// The first device pixel of the image's visible part that is not its plot pixel's colour.
std::string FirstStrayPixel(QWidget& window, QWidget& image) {
    const QImage screen = Screen(window);
    const QRect visible = image.visibleRegion().boundingRect();
    const QPoint origin = image.mapTo(&window, QPoint(0, 0)) * Zoom;
    for (int y = Zoom * visible.top(); y < Zoom * (visible.bottom() + 1); ++y)
        for (int x = Zoom * visible.left(); x < Zoom * (visible.right() + 1); ++x) {
            const graph2d::TColor c = Pattern(x / Zoom, y / Zoom);
            const QColor shown = screen.pixelColor(origin + QPoint(x, y));
            if (shown != QColor(c.R, c.G, c.B))
                return "device pixel " + std::to_string(x) + "," + std::to_string(y) + " shows " +
                       shown.name().toStdString();
        }
    return "";
}

class DesktopZoomedWindows : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<nodrel::TControl_Panel>();
        panel->Show();
        panelView = &ViewOf(*panel);
        plotView = &ViewOf(*nodrel::Draw2D);
        image = &Named(*plotView, "Image1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plotView));
    }
    std::unique_ptr<nodrel::TControl_Panel> panel;
    QWidget* panelView = nullptr;
    QWidget* plotView = nullptr;
    QWidget* image = nullptr;
};

// The layout is the designed one, in logical pixels; the screen gets twice as many.
TEST_F(DesktopZoomedWindows, EveryWindowIsTwiceAsLargeOnScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panelView));
    EXPECT_EQ(image->size(), QSize(500, 500));
    EXPECT_EQ(Named(*panelView, "Button2").geometry(), QRect(7, 7, 59, 26));
    for (QWidget* window : {panelView, plotView}) {
        EXPECT_EQ(window->devicePixelRatio(), Zoom) << window->windowTitle().toStdString();
        EXPECT_EQ(Screen(*window).size(), window->size() * Zoom) << window->windowTitle().toStdString();
    }
}

TEST_F(DesktopZoomedWindows, NodrelsPlotIsMagnifiedByWholePixels) {
    PaintPattern(*nodrel::Draw2D->Image1, *image);
    ASSERT_EQ(image->visibleRegion().boundingRect(), QRect(0, 0, 500, 500));
    EXPECT_EQ(FirstStrayPixel(*plotView, *image), "");
}

// The library's plot window, made as lumora makes it: the image at (1, 1) of a panel
// sized to the plot, which hides the image's last column and row, zoomed or not.
TEST_F(DesktopZoomedWindows, TheLibrarysPlotIsMagnifiedByWholePixels) {
    graph2d::TDraw2D plot(lumora::PlotForm, {});
    plot.SetPlotSize(plot.Image1->Width(), plot.Image1->Height());
    ASSERT_EQ(plot.PlotWidth(), 656);
    ASSERT_EQ(plot.PlotHeight(), 652);
    QWidget& view = ViewOf(plot);
    QWidget& plotImage = Named(view, "Image1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    PaintPattern(*plot.Image1, plotImage);
    ASSERT_EQ(plotImage.visibleRegion().boundingRect(), QRect(0, 0, 655, 651));
    EXPECT_EQ(FirstStrayPixel(view, plotImage), "");
}

// A press as the window system reports it: at a device pixel, which Qt divides by the
// zoom into a logical position with a fraction.
void PressAtDevicePixel(QWidget& window, QWidget& target, QPoint devicePixel) {
    static int timestamp = 0;
    timestamp += 1000;  // no two presses make a double click
    const QPointF local = QPointF(target.mapTo(&window, QPoint(0, 0))) + QPointF(devicePixel) / Zoom;
    const QPointF global = QPointF(window.mapToGlobal(QPoint(0, 0))) + local;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window.windowHandle(), local, global, held, Qt::LeftButton, type, Qt::NoModifier,
                            timestamp);
    }
}

// Every device pixel of the block of plot pixel (100, 100) stores that pixel's point and
// marks it; so does every one of (400, 300)'s. The points and crosses are those of
// presses on these plot pixels at normal size (nodrel's plot window test).
TEST_F(DesktopZoomedWindows, APressOnAnyDevicePixelOfABlockReachesItsPlotPixel) {
    struct TBlock {
        QPoint Pixel;
        double WorldX, WorldY;
    };
    const TBlock blocks[] = {{{100, 100}, -3, 0x1.cccccccccd6a1p+1}, {{400, 300}, 3, -0x1.333333332f838p+0}};
    nodrel::TDraw2D& plot = *nodrel::Draw2D;
    int count = 0;
    for (const TBlock& b : blocks)
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            const QPoint device = b.Pixel * Zoom + corner;
            PressAtDevicePixel(*plotView, *image, device);
            ASSERT_EQ(nodrel::Draw2D->PointCount, ++count) << device.x() << "," << device.y();
            EXPECT_EQ(plot.Points1[count - 1].x, b.WorldX) << device.x() << "," << device.y();
            EXPECT_EQ(plot.Points1[count - 1].y, b.WorldY) << device.x() << "," << device.y();
        }
    // The crosses' pixels, by a walk of the bitmap: green exactly on the two crosses.
    constexpr graph2d::TColor Green{0, 200, 0};
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            bool onCross = false;
            for (const TBlock& b : blocks)
                onCross |= (y == b.Pixel.y() && std::abs(x - b.Pixel.x()) <= 10) ||
                           (x == b.Pixel.x() && std::abs(y - b.Pixel.y()) <= 10);
            ASSERT_EQ(plot.Image1->Bitmap.Get(x, y) == Green, onCross) << x << "," << y;
        }
    EXPECT_TRUE(Desktop().Boxes.empty());
}

}  // namespace
