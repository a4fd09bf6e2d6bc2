// The desktop toolkit made and ended as a program does, one after another in one
// process as a program starting again at another zoom does: the scale, the platform,
// the translation and the termination requests it installs.
#include "graph2d/platform/Toolkit.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/platform/qt/QtPeer.h"
#include "graph2d/raster/TextPainter.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <vector>

namespace {

using namespace graph2d;

std::unique_ptr<TToolkit> Start(const TToolkitStart& start) {
    static int argc = 1;
    static char name[] = "qt_toolkit_tests";
    static char* argv[] = {name, nullptr};
    return MakeToolkit(argc, argv, start);
}

QString CancelText() {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtToolkit, InstallsItselfAndUndoesItWhenGone) {
    qputenv("QT_SCREEN_SCALE_FACTORS", "2");
    {
        const auto toolkit = Start({"Lumora"});
        ASSERT_TRUE(HasPlatform());
        EXPECT_EQ(&App(), toolkit.get());
        EXPECT_EQ(QCoreApplication::applicationName(), "Lumora");
        EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
        EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
        EXPECT_GT(CurrentTextPainter().Measure("x", "MS Sans Serif", 11).Width, 0);
        EXPECT_EQ(CancelText(), "Cancel");
    }
    EXPECT_FALSE(HasPlatform());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Made again at another zoom, the toolkit scales by it: the screen keeps its device
// pixels, and every pixel of a plot is a block of zoom x zoom of them.
TEST(QtToolkit, EveryPixelIsABlockAtEachZoom) {
    for (const int zoom : {1, 2, 4}) {
        SCOPED_TRACE(zoom);
        const auto toolkit = Start({"Nodrel", TLanguage::English, zoom});
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray::number(zoom));
        // The offscreen screen is 800 x 800 device pixels.
        EXPECT_EQ(toolkit->DeviceArea(), (TRect{0, 0, 800, 800}));
        EXPECT_EQ(toolkit->ScreenArea(), (TRect{0, 0, 800 / zoom, 800 / zoom}));
        TWindow window("Draw2D");
        window.PlaceOuter(10, 10, 108, 77);
        auto* image = new TImage(window, "Image1", {0, 0, 3, 2});
        image->Bitmap.SetSize(3, 2);
        testing_support::PaintPattern(image->Bitmap);
        const QImage shown = QtWidget(*image)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(3 * zoom, 2 * zoom));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const TColor c = testing_support::Pattern(x / zoom, y / zoom);
                ASSERT_EQ(shown.pixelColor(x, y), QColor(c.R, c.G, c.B)) << x << ", " << y;
            }
    }
}

// A press as the window system reports it: at a device pixel, which Qt divides by the
// zoom into a logical position with a fraction. Every device pixel of a block is its
// plot pixel, its right and lower halves too, which Qt's rounding would give the next.
TEST(QtToolkit, APressOnAnyDevicePixelOfABlockIsItsPixel) {
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        const auto toolkit = Start({"Nodrel", TLanguage::English, zoom});
        TWindow window("Draw2D");
        window.PlaceOuter(10, 10, 108, 77);
        auto* panel = new TPanel(window, "Panel1", {0, 0, 100, 50});
        auto* image = new TImage(*panel, "Image1", {1, 1, 98, 48});
        image->Bitmap.SetSize(98, 48);
        std::vector<TPoint> pressed, expected;
        image->OnMouseDown = [&](const TMouseDown& down) { pressed.push_back({down.X, down.Y}); };
        window.Show();
        QWidget& view = *QtWidget(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        int timestamp = 0;
        for (const TPoint pixel : {TPoint{0, 0}, TPoint{40, 7}, TPoint{96, 46}})
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx) {
                    const QPointF device(pixel.X * zoom + dx, pixel.Y * zoom + dy);
                    const QPointF local = QPointF(1, 1) + device / zoom;
                    const QPointF global = QPointF(view.mapToGlobal(QPoint(0, 0))) + local;
                    timestamp += 1000;  // no two presses make a double click
                    qt_handleMouseEvent(view.windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
                    qt_handleMouseEvent(view.windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
                    expected.push_back(pixel);
                }
        EXPECT_EQ(pressed, expected);
    }
}

// The end of a session or a Ctrl+C in the terminal closes the main window: the loop
// ends with success once idle.
TEST(QtToolkit, TerminationRequestEndsTheLoop) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto toolkit = Start({"Vintra"});
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        EXPECT_EQ(toolkit->Run(), 0);
    }
}

TEST(QtToolkit, CzechProgramGetsQtsCzech) {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_cs.qm";
    if (!QFileInfo::exists(file)) GTEST_SKIP() << "no " << file.toStdString() << ": Qt's translations are missing";
    {
        const auto toolkit = Start({"Lumora", TLanguage::Czech});
        EXPECT_EQ(CancelText(), QString::fromUtf8("Zrušit"));
    }
    const auto toolkit = Start({"Nodrel", TLanguage::English});
    EXPECT_EQ(CancelText(), "Cancel");
}

}  // namespace

int main(int argc, char** argv) {
    // Headless even when run by hand or listed by ctest outside the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
