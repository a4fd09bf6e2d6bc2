// Bitmaps on the desktop: the image shows the model's pixels exactly and hands the
// mouse to the model; the colour indicator shows its colour, or its window's before it
// has one; the clipboard gets a copy of its own.
#include "tests/graph2d/platform/qt/QtPeerSupport.h"
#include "tests/support/Pixels.h"
#include "tests/support/Printers.h"

#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Toolkit.h"
#include "graph2d/platform/qt/QtMouse.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <vector>

namespace graph2d {
inline bool operator==(const TMouseDown& a, const TMouseDown& b) {
    return a.Button == b.Button && a.Shift.Shift == b.Shift.Shift && a.Shift.Ctrl == b.Shift.Ctrl &&
           a.Shift.Alt == b.Shift.Alt && a.X == b.X && a.Y == b.Y;
}
inline void PrintTo(const TMouseDown& d, std::ostream* os) {
    *os << "button " << static_cast<int>(d.Button) << (d.Shift.Shift ? " shift" : "") << (d.Shift.Ctrl ? " ctrl" : "")
        << (d.Shift.Alt ? " alt" : "") << " at (" << d.X << ", " << d.Y << ")";
}
}  // namespace graph2d

namespace {

using namespace graph2d;
using qt_support::Painted;
using qt_support::Rgb;
using qt_support::ShowActive;
using qt_support::ViewOf;
using testing_support::Pattern;

// Every pixel of the grabbed picture against the bitmap's, within w x h.
void ExpectShows(const QImage& shown, const TBitmap24& bitmap) {
    ASSERT_GE(shown.width(), bitmap.Width());
    ASSERT_GE(shown.height(), bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(shown.pixelColor(x, y), Rgb(bitmap.Get(x, y))) << "at (" << x << ", " << y << ")";
}

class QtPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Form.PlaceOuter(20, 30, 308, 227);
        Image = new TImage(Form, "Image1", {4, 6, 7, 5});
        Image->Bitmap.SetSize(7, 5);  // rows of 21 bytes padded to 24
        testing_support::PaintPattern(Image->Bitmap);
    }
    QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const QPointF scene = at + QPointF(4, 6);
        return QMouseEvent(type, at, scene, ViewOf(Form)->mapToGlobal(scene), button,
                           type == QEvent::MouseButtonRelease ? Qt::NoButton : button, keys);
    }
    TWindow Form{"Draw2D"};
    TImage* Image = nullptr;
};

TEST_F(QtPictures, ImageShowsTheBitmapsPixelsExactly) {
    EXPECT_TRUE(ViewOf(*Image)->testAttribute(Qt::WA_OpaquePaintEvent));
    ExpectShows(Painted(*ViewOf(*Image)), Image->Bitmap);
    // The canvas draws; the window shows it when it paints next.
    Image->Canvas.PenColor = {255, 0, 0};
    Image->Canvas.MoveTo(0, 2);
    Image->Canvas.LineTo(7, 2);
    ExpectShows(Painted(*ViewOf(*Image)), Image->Bitmap);
    EXPECT_EQ(Image->Bitmap.Get(3, 2), (TColor{255, 0, 0}));
}

// A drawing asks for a paint once until it is shown; a repaint shows it at once, so the
// next drawing asks again.
TEST_F(QtPictures, DrawingAsksForAPaintUntilShown) {
    int asked = 0;
    const auto ask = Image->Canvas.OnChange;
    Image->Canvas.OnChange = [&] {
        ++asked;
        ask();
    };
    ShowActive(Form);
    QTest::qWait(1);
    Image->Canvas.SetPixel(0, 0, Black);
    Image->Canvas.SetPixel(1, 0, Black);
    EXPECT_EQ(asked, 1);
    App().Repaint(*Image);
    Image->Canvas.SetPixel(2, 0, Black);
    EXPECT_EQ(asked, 2);
    QCoreApplication::processEvents();
    Image->Canvas.SetPixel(3, 0, Black);
    EXPECT_EQ(asked, 3);
}

TEST_F(QtPictures, PressesReachTheModelAtTheirPixel) {
    std::vector<TMouseDown> downs;
    Image->OnMouseDown = [&](const TMouseDown& d) { downs.push_back(d); };
    ShowActive(Form);
    QTest::mousePress(ViewOf(*Image), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    QTest::mouseRelease(ViewOf(*Image), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    QTest::mousePress(ViewOf(*Image), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(6, 0));
    QTest::mousePress(ViewOf(*Image), Qt::MiddleButton, Qt::AltModifier, QPoint(0, 1));
    EXPECT_EQ(downs, (std::vector<TMouseDown>{{TMouseButton::Left, {}, 3, 4},
                                              {TMouseButton::Right, {true, true, false}, 6, 0},
                                              {TMouseButton::Middle, {false, false, true}, 0, 1}}));
}

// A double click is two presses, whether the platform sends the double click in place
// of the second press or after it.
TEST_F(QtPictures, DoubleClickIsTwoPressesEitherWay) {
    using T = QEvent::Type;
    const std::vector<std::vector<T>> sequences = {
        {T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonDblClick, T::MouseButtonRelease},
        {T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonPress, T::MouseButtonDblClick,
         T::MouseButtonRelease},
    };
    for (const auto& sequence : sequences) {
        int presses = 0;
        Image->OnMouseDown = [&](const TMouseDown&) { ++presses; };
        for (const T type : sequence) {
            QMouseEvent event = Mouse(type, Qt::LeftButton, {2, 2});
            QApplication::sendEvent(ViewOf(*Image), &event);
        }
        EXPECT_EQ(presses, 2) << sequence.size() << " events";
    }
}

// Without a handler a press is not the image's: it goes on to the parent.
TEST_F(QtPictures, PressWithoutHandlerIsLeftToTheParent) {
    QMouseEvent event = Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
    QApplication::sendEvent(ViewOf(*Image), &event);
    EXPECT_FALSE(event.isAccepted());
    Image->OnMouseDown = [](const TMouseDown&) {};
    QMouseEvent handled = Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
    QApplication::sendEvent(ViewOf(*Image), &handled);
    EXPECT_TRUE(handled.isAccepted());
}

TEST_F(QtPictures, MovesAndLeavingReachTheModel) {
    std::vector<TPoint> moves;
    int leaves = 0;
    Image->OnMouseMove = [&](TPoint p) { moves.push_back(p); };
    Image->OnMouseLeave = [&] { ++leaves; };
    EXPECT_TRUE(ViewOf(*Image)->hasMouseTracking());
    for (const QPointF at : {QPointF(1, 2), QPointF(6, 4)}) {
        QMouseEvent move = Mouse(QEvent::MouseMove, Qt::NoButton, at);
        QApplication::sendEvent(ViewOf(*Image), &move);
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ViewOf(*Image), &leave);
    EXPECT_EQ(moves, (std::vector<TPoint>{{1, 2}, {6, 4}}));
    EXPECT_EQ(leaves, 1);
}

// Under a zoom Qt rounds the position in the widget; the window's keeps the fraction of
// the device pixel, and the pixel is the block it lies in.
TEST(QtMouse, PixelUnderMouseIsTheBlockOfTheDevicePixel) {
    struct Case {
        QPointF position, scene;
        TPoint pixel;
    };
    const Case cases[] = {
        {{3, 4}, {13, 24}, {3, 4}},        // zoom 1: whole pixels
        {{4, 2}, {13.5, 22.5}, {3, 1}},    // right half of a block, rounded up by Qt
        {{3, 2}, {13.25, 22.75}, {3, 1}},  // rounded down and up
        {{0, 0}, {9.5, 9.5}, {-1, -1}},    // just left of and above the widget
        {{7, 5}, {16.75, 15.25}, {6, 5}},
    };
    for (const Case& c : cases) {
        const QMouseEvent event(QEvent::MouseButtonPress, c.position, c.scene, c.scene, Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        EXPECT_EQ(PixelUnderMouse(event), c.pixel) << c.scene.x() << ", " << c.scene.y();
    }
}

TEST_F(QtPictures, ImageCursorIsTheModels) {
    EXPECT_FALSE(ViewOf(*Image)->testAttribute(Qt::WA_SetCursor));
    Image->SetCursor(TCursor::Cross);
    EXPECT_EQ(ViewOf(*Image)->cursor().shape(), Qt::CrossCursor);
    Image->SetCursor(TCursor::Arrow);
    EXPECT_FALSE(ViewOf(*Image)->testAttribute(Qt::WA_SetCursor));
}

TEST_F(QtPictures, IndicatorShowsItsWindowsColourUntilFilled) {
    Form.SetBackground(TColor{200, 190, 180});
    auto* indicator = new TColorIndicator(Form, "ColorIndicator", {210, 40, 65, 22});
    const QImage before = Painted(*ViewOf(*indicator));
    ASSERT_EQ(before.size(), QSize(65, 22));
    for (const QPoint at : {QPoint(0, 0), QPoint(64, 21), QPoint(30, 10)})
        EXPECT_EQ(before.pixelColor(at), QColor(200, 190, 180));
    indicator->Fill({0, 0, 200});
    ExpectShows(Painted(*ViewOf(*indicator)), indicator->Bitmap());
    EXPECT_EQ(Painted(*ViewOf(*indicator)).pixelColor(64, 21), QColor(0, 0, 200));
}

// A click is the left button released over it, wherever it was pressed.
TEST_F(QtPictures, IndicatorClickIsTheLeftButtonReleasedOverIt) {
    int clicks = 0;
    auto* indicator = new TColorIndicator(Form, "ColorIndicator", {210, 40, 65, 22}, [&] { ++clicks; });
    ShowActive(Form);
    QWidget* view = ViewOf(*indicator);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(64, 21));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(65, 5));
    EXPECT_EQ(clicks, 1);
}

// The clipboard's picture is the bitmap's, and stays so when the bitmap is drawn on.
TEST_F(QtPictures, CopiedPictureIsACopyOfItsOwn) {
    App().CopyPicture(Image->Bitmap);
    Image->Bitmap.Fill(White);
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(copied.pixelColor(x, y), Rgb(Pattern(x, y))) << x << ", " << y;
}

TEST(QtScreen, AreasAreThePrimaryScreensAtZoomOne) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const TRect expected{available.x(), available.y(), available.width(), available.height()};
    EXPECT_EQ(App().ScreenArea(), expected);
    EXPECT_EQ(dynamic_cast<TToolkit&>(App()).DeviceArea(), expected);
}

}  // namespace
