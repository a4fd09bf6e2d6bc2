// Projector zoom: how the factor is chosen from the command line and the environment,
// and the windows as a user sees them with --zoom 2: twice as large, every plot pixel
// a 2 x 2 block of device pixels, and a press on any device pixel of a block reaching
// the plot pixel it shows. The whole test runs at zoom 2, set as a program sets it.
#include "graph2d/platform/Zoom.h"
#include "graph2d/plot/Draw2D.h"
#include "graph2d/plot/PlotForms.h"
#include "nodrel/ControlPanel.h"
#include "tests/support/Pixels.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Zoom = 2;

struct TZoomCase {
    std::vector<const char*> Args;  // after the program's name
    const char* Variable;           // KRIVKY_ZOOM; nullptr: not set
    int Factor;
    const char* Complaint;
};

#define REFUSED(value) "--zoom needs a whole number from 1 to 8, not \"" value "\"; starting at normal size."

const TZoomCase ZoomCases[] = {
    {{}, nullptr, 1, ""},
    {{}, "", 1, ""},
    {{"--zoom", "2"}, nullptr, 2, ""},
    {{"--zoom=8"}, nullptr, 8, ""},
    {{}, "3", 3, ""},
    {{"--zoom", "2"}, "3", 2, ""},                                      // the command line over the variable
    {{"--zoom", "1"}, "5", 1, ""},                                      // also back to normal size
    {{"--zoom", "2", "-platform", "xcb", "--zoom=4"}, nullptr, 4, ""},  // the last one
    {{"--zoom", "3"}, "two", 3, ""},                                    // the variable is not read at all
    {{"--zoomed", "3", "-zoom", "3"}, nullptr, 1, ""},                  // not ours
    {{"--zoom", "9"}, nullptr, 1, REFUSED("9")},
    {{"--zoom", "0"}, "2", 1, REFUSED("0")},  // a refused option leaves no zoom
    {{"--zoom", "1.5"}, nullptr, 1, REFUSED("1.5")},
    {{"--zoom", "-2"}, nullptr, 1, REFUSED("-2")},
    {{"--zoom", "+2"}, nullptr, 1, REFUSED("+2")},
    {{"--zoom", " 2"}, nullptr, 1, REFUSED(" 2")},
    {{"--zoom", "2x"}, nullptr, 1, REFUSED("2x")},
    {{"--zoom", "4294967298"}, nullptr, 1, REFUSED("4294967298")},  // 2 beyond 32 bits
    {{"--zoom="}, nullptr, 1, REFUSED("")},
    {{"--zoom"}, "2", 1, "--zoom needs a whole number from 1 to 8; starting at normal size."},
    {{}, "two", 1, "KRIVKY_ZOOM needs a whole number from 1 to 8, not \"two\"; starting at normal size."},
    {{}, "12", 1, "KRIVKY_ZOOM needs a whole number from 1 to 8, not \"12\"; starting at normal size."},
};

std::string Describe(const TZoomCase& c) {
    std::string text = "args:";
    for (const char* arg : c.Args) text += std::string(" [") + arg + "]";
    return text + " variable: " + (c.Variable ? c.Variable : "(not set)");
}

TEST(ZoomChoice, WholeNumbersFromOneToEightFromTheCommandLineOrElseTheVariable) {
    for (const TZoomCase& c : ZoomCases) {
        std::vector<const char*> argv{"flokat"};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        const graph2d::TZoom zoom = graph2d::ChooseZoom(static_cast<int>(argv.size()), argv.data(), c.Variable);
        EXPECT_EQ(zoom.Factor, c.Factor) << Describe(c);
        EXPECT_EQ(zoom.Complaint, c.Complaint) << Describe(c);
    }
}

// Sets a variable for one scope and puts the old state back.
class TEnvironment {
public:
    TEnvironment(const char* name, const char* value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~TEnvironment() {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

// Whatever scaling the session asks Qt for, ours is the only one, and it is 1 unless a
// zoom is asked for; a refused value is named on stderr with the program's name.
TEST(ZoomChoice, TheProgramsScaleReplacesTheSessions) {
    const TEnvironment sessionFactor("QT_SCALE_FACTOR", "3");
    const TEnvironment screenFactors("QT_SCREEN_SCALE_FACTORS", "1.5;2");
    const TEnvironment desktopScaling("QT_ENABLE_HIGHDPI_SCALING", "1");
    const TEnvironment variable("KRIVKY_ZOOM", nullptr);
    const char* plain[] = {"flokat"};
    EXPECT_EQ(graph2d::SetDisplayScale(1, plain, "flokat"), 1);
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");

    qputenv("KRIVKY_ZOOM", "4");
    EXPECT_EQ(graph2d::SetDisplayScale(1, plain, "flokat"), 4);
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "4");

    const char* refused[] = {"nodrel", "--zoom", "1,5"};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(graph2d::SetDisplayScale(3, refused, "nodrel"), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "nodrel: " REFUSED("1,5") "\n");
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
}

using testing_support::Pattern;

void PaintPattern(graph2d::TImage& image) {
    testing_support::PaintPattern(image.Bitmap);
    image.update();
}

// What the window shows, in device pixels, painted as for the screen. (The offscreen
// platform's grabWindow cuts its picture to the window's logical size under a scale
// factor, so it would show only the top-left quarter here.)
QImage Screen(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

// The first device pixel of the image's visible part that is not its plot pixel's colour.
std::string FirstStrayPixel(QWidget& window, graph2d::TImage& image) {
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

class ZoomedWindows : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<nodrel::TControl_Panel>();
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(nodrel::Draw2D));
    }
    testing_support::ScriptedPlatform platform;
    std::unique_ptr<nodrel::TControl_Panel> panel;
};

// The layout is the designed one, in logical pixels; the screen gets twice as many.
TEST_F(ZoomedWindows, EveryWindowIsTwiceAsLargeOnScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_EQ(nodrel::Draw2D->Image1->size(), QSize(500, 500));
    EXPECT_EQ(panel->Button2->geometry(), QRect(7, 7, 59, 26));
    for (QWidget* window : {static_cast<QWidget*>(panel.get()), static_cast<QWidget*>(nodrel::Draw2D)}) {
        EXPECT_EQ(window->devicePixelRatio(), Zoom) << window->windowTitle().toStdString();
        EXPECT_EQ(Screen(*window).size(), window->size() * Zoom) << window->windowTitle().toStdString();
    }
}

TEST_F(ZoomedWindows, NodrelsPlotIsMagnifiedByWholePixels) {
    graph2d::TImage& image = *nodrel::Draw2D->Image1;
    PaintPattern(image);
    ASSERT_EQ(image.visibleRegion().boundingRect(), QRect(0, 0, 500, 500));
    EXPECT_EQ(FirstStrayPixel(*nodrel::Draw2D, image), "");
}

// The library's plot window, made as lumora makes it: the image at (1, 1) of a panel
// sized to the plot, which hides the image's last column and row, zoomed or not.
TEST_F(ZoomedWindows, TheLibrarysPlotIsMagnifiedByWholePixels) {
    graph2d::TDraw2D plot(graph2d::forms::Lumora, {});
    plot.SetPlotSize(plot.Image1->width(), plot.Image1->height());
    ASSERT_EQ(plot.PlotWidth(), 656);
    ASSERT_EQ(plot.PlotHeight(), 652);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    PaintPattern(*plot.Image1);
    ASSERT_EQ(plot.Image1->visibleRegion().boundingRect(), QRect(0, 0, 655, 651));
    EXPECT_EQ(FirstStrayPixel(plot, *plot.Image1), "");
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
TEST_F(ZoomedWindows, APressOnAnyDevicePixelOfABlockReachesItsPlotPixel) {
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
            PressAtDevicePixel(plot, *plot.Image1, device);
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
    EXPECT_TRUE(platform.Boxes.empty());
}

}  // namespace

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* zoomed[] = {"zoom_tests", "--zoom", "2"};
    graph2d::SetDisplayScale(3, zoomed, "zoom_tests");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
