// The plot-window shell's additions, in each of the seven programs as it starts: the
// coordinate readout under the pointer and the pictures out (Ctrl+C, Ctrl+S). The plot
// is painted with a pattern first, so that a picture off by a row, a column or a colour
// channel shows.
#include "flokat/ControlPanel.h"
#include "graph2d/kit/Program.h"
#include "graph2d/plot/CoordinateReadout.h"
#include "lumora/ControlPanel.h"
#include "lumora/ExamplesWindow.h"
#include "nodrel/ControlPanel.h"
#include "nodrel/Graph2D_Inter.h"
#include "orbanel/ControlPanel.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Pixels.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using graph2d::TColor;
using graph2d::TLanguage;
using graph2d::TPlotWindow;
using testing_support::Pattern;
using testing_support::ScriptedPlatform;
using TWindows = std::vector<std::unique_ptr<QWidget>>;

struct TProgram {
    const char* Name;
    std::function<TWindows()> Start;  // the start-up windows, in the order the program makes them
    std::function<TPlotWindow*()> Plot;
    TLanguage Language;
};

// A failing case names its program.
void PrintTo(const TProgram& program, std::ostream* out) { *out << program.Name; }

template <class... TWindow>
constexpr auto Make = graph2d::MakeStartupWindows<TWindow...>;

const TProgram Programs[] = {
    {"lumora", Make<lumora::TControl_Panel, lumora::TForm1>, [] { return lumora::Draw2D; }, TLanguage::Czech},
    {"tesvik", Make<tesvik::TControl_Panel>, [] { return tesvik::Draw2D; }, TLanguage::Czech},
    {"orbanel", Make<orbanel::TControl_Panel>, [] { return orbanel::Draw2D; }, TLanguage::Czech},
    {"vintra", Make<vintra::TControl_Panel>, [] { return vintra::Draw2D; }, TLanguage::Czech},
    {"nodrel", Make<nodrel::TControl_Panel>, [] { return nodrel::Draw2D; }, TLanguage::English},
    {"flokat", Make<flokat::TControlPanel>, [] { return flokat::Draw2D; }, TLanguage::English},
    {"zitbel", Make<zitbel::TForm1>, [] { return zitbel::Draw2D; }, TLanguage::English},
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

class ProgramPlotWindow : public ::testing::TestWithParam<TProgram> {
protected:
    void SetUp() override {
        windows = GetParam().Start();
        for (auto& w : windows) w->show();
        plot = GetParam().Plot();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
    }
    void TearDown() override {
        while (!windows.empty()) windows.pop_back();
    }
    void PaintPattern() { testing_support::PaintPattern(plot->Image1->Bitmap); }
    // A key pressed with Ctrl while the plot window is the active window.
    void PressCtrl(Qt::Key key) {
        plot->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(plot));
        QTest::keyClick(plot, key, Qt::ControlModifier);
    }
    QString Path(const char* name) const { return folder.filePath(name); }
    const graph2d::TCoordinateReadout* Readout() const {
        return plot->findChild<graph2d::TCoordinateReadout*>("CoordinateReadout");
    }

    ScriptedPlatform platform;
    TWindows windows;
    TPlotWindow* plot = nullptr;
    QTemporaryDir folder;
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPlotWindow, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(ProgramPlotWindow, CtrlCPutsExactlyThePlotsPixelsOnTheClipboard) {
    PaintPattern();
    QApplication::clipboard()->clear();
    PressCtrl(Qt::Key_C);
    EXPECT_EQ(FirstDifference(QApplication::clipboard()->image(), plot->PlotWidth(), plot->PlotHeight()), "");
    // The clipboard holds a copy: the plot drawn on afterwards leaves it as it was.
    plot->Image1->Bitmap.Set(0, 0, {1, 2, 3});
    EXPECT_EQ(FirstDifference(QApplication::clipboard()->image(), plot->PlotWidth(), plot->PlotHeight()), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_P(ProgramPlotWindow, CtrlSSavesAPngThatReadsBackAsThePlot) {
    PaintPattern();
    platform.AnswerSavePng(Path("plot").toStdString());  // typed without an extension
    PressCtrl(Qt::Key_S);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.png"});
    QImage back;
    ASSERT_TRUE(back.load(Path("plot.png"), "PNG"));
    EXPECT_EQ(FirstDifference(back, plot->PlotWidth(), plot->PlotHeight()), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_P(ProgramPlotWindow, CancellingTheSaveDialogWritesNothing) {
    platform.AnswerSavePng(std::nullopt);
    PressCtrl(Qt::Key_S);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(platform.Boxes.empty());
}

using testing_support::TFileSizeLimit;

TEST_P(ProgramPlotWindow, AFailedSaveKeepsTheOldFileAndSaysSoInTheProgramsLanguage) {
    PaintPattern();
    const QString target = Path("plot.png");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    platform.AnswerSavePng(target.toStdString());
    {
        const TFileSizeLimit limit(16);  // less than a PNG's signature and header
        PressCtrl(Qt::Key_S);
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old picture");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.png"});
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, testing_support::TShownBox::Error);
    const std::string start = GetParam().Language == TLanguage::Czech
                                  ? "Obrázek nelze uložit do souboru „" + target.toStdString() + "“: "
                                  : "Cannot save the picture to \"" + target.toStdString() + "\": ";
    EXPECT_EQ(platform.Boxes[0].Text.substr(0, start.size()), start);
    EXPECT_GT(platform.Boxes[0].Text.size(), start.size());  // and the reason
}

// Scales that are powers of two keep every bound and value exact; the texts are worked
// by hand: column 144 and row 264 of the plot.
//   64 px/unit from x = -2: -2 + 144/64 = 0.25, two decimals (64 <= 100)
//   32 px/unit down from y = 3: 3 - 264/32 = -5.25, two decimals
//   1/1024 px/unit from x = 0: 144 * 1024 = 147456, no decimals
//   4096 px/unit down from y = 0: -264/4096 = -0.064453125, four decimals (4096 <= 10^4)
TEST_P(ProgramPlotWindow, TheReadoutShowsThePointUnderThePointerBesideThePlot) {
    const double w = plot->PlotWidth(), h = plot->PlotHeight();
    const struct {
        double X1, X2, Y1, Y2;
        const char* Text;
    } views[] = {
        {-2, -2 + w / 64, 3 - h / 32, 3, "x = 0.25  y = -5.25"},
        {0, w * 1024, -h / 4096, 0, "x = 147456  y = -0.0645"},
    };
    for (const auto& v : views) {
        plot->SetView(v.X1, v.X2, v.Y1, v.Y2);
        QTest::mouseMove(plot->Image1, QPoint(1, 1));  // a move to where it is would be no move
        QTest::mouseMove(plot->Image1, QPoint(144, 264));
        const graph2d::TCoordinateReadout* readout = Readout();
        ASSERT_NE(readout, nullptr);
        ASSERT_TRUE(readout->isVisible());
        EXPECT_EQ(readout->text().toStdString(), v.Text);
    }
    // Clear of every window of the program, the plot window included, and touching the
    // plot window's edge (below it on a screen of the designed size; the test's screen
    // may be smaller).
    const QRect place = Readout()->frameGeometry();
    for (const auto& w : windows) EXPECT_FALSE(place.intersects(w->frameGeometry())) << w->windowTitle().toStdString();
    EXPECT_FALSE(place.intersects(plot->frameGeometry()));
    EXPECT_TRUE(place.intersects(plot->frameGeometry().adjusted(-1, -1, 1, 1)));
}

TEST_P(ProgramPlotWindow, TheReadoutLeavesWithThePointerAndTouchesNoPixel) {
    PaintPattern();
    // No view yet: the mapping back from pixels faults, and nothing is shown.
    plot->Mapping.ScaleX = plot->Mapping.ScaleY = 0;
    QTest::mouseMove(plot->Image1, QPoint(20, 20));
    EXPECT_TRUE(Readout() == nullptr || !Readout()->isVisible());
    plot->SetView(-1, 1, -1, 1);
    QTest::mouseMove(plot->Image1, QPoint(10, 10));
    ASSERT_NE(Readout(), nullptr);
    EXPECT_TRUE(Readout()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(plot->Image1, &leave);
    EXPECT_FALSE(Readout()->isVisible());
    EXPECT_EQ(FirstDifference(plot->Image1->Bitmap.Image(), plot->PlotWidth(), plot->PlotHeight()), "");
}

// Started and left alone, a program shows its designed windows and nothing more.
TEST_P(ProgramPlotWindow, AProgramLeftAloneShowsNoReadout) {
    EXPECT_EQ(Readout(), nullptr);
    int visible = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
    EXPECT_EQ(visible, static_cast<int>(windows.size()) + 1);  // and the plot window
}

// nodrel's plot at its start: -5 ... 5 by -6 ... 6 on 500 × 500 pixels, scales kept in
// Real6 and pixels cut toward zero. Pixel (100, 100) is x = (100 - 250)/50 = -3 and
// y = (250 - 100)/(500/12) = 3.6 less the Real6 scale's rounding, which two decimals
// (both scales <= 100) do not show. A press there sets that very point.
TEST(NodrelReadout, ShowsWhatAPressOnThePixelSets) {
    ScriptedPlatform platform;
    nodrel::TControl_Panel panel;
    panel.show();
    nodrel::TDraw2D& plot = *nodrel::Draw2D;
    QTest::mouseMove(plot.Image1, QPoint(100, 100));
    const auto* readout = plot.findChild<graph2d::TCoordinateReadout*>("CoordinateReadout");
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text().toStdString(), "x = -3.00  y = 3.60");
    testing_support::PressMouse(*plot.Image1, 100, 100);
    ASSERT_EQ(plot.PointCount, 1);
    EXPECT_EQ(plot.Points1[0].x, -3.0);
    EXPECT_EQ(plot.Points1[0].y, 0x1.cccccccccd6a1p+1);
    const graph2d::TWorldPoint shown = plot.PixelWorld(100, 100);
    EXPECT_EQ(shown.x, plot.Points1[0].x);
    EXPECT_EQ(shown.y, plot.Points1[0].y);
}

// flokat waits for "Continue" between steps, letting messages be processed: the keys
// work there too, on the picture as it stands, and the drawing goes on afterwards.
TEST(PictureKeysDuringADrawing, CopyAndSaveWhileFlokatWaitsForContinue) {
    ScriptedPlatform platform;
    flokat::TControlPanel panel;
    panel.show();
    graph2d::TDraw2D& plot = *flokat::Draw2D;
    QTemporaryDir folder;
    const QString target = folder.filePath("step.png");
    platform.AnswerSavePng(target.toStdString());
    plot.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plot));
    QImage copied;
    platform.Then([&] {
        EXPECT_GT(graph2d::HandlerDepth(), 0);  // inside the drawing's handler
        QTest::keyClick(&plot, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&plot, Qt::Key_S, Qt::ControlModifier);
        copied = plot.Image1->Bitmap.Image().copy();
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
                  copied.convertToFormat(QImage::Format_RGB888));
        EXPECT_EQ(QImage(target, "PNG").convertToFormat(QImage::Format_RGB888),
                  copied.convertToFormat(QImage::Format_RGB888));
        testing_support::Click(panel, "Button3");
    });
    platform.Then([&] { testing_support::Click(panel, "Button2"); });  // Exit in the next wait
    testing_support::Click(panel, "Button1");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(copied.isNull());
    EXPECT_TRUE(platform.Boxes.empty());
}

// Under a projector zoom of 3 the device pixels of plot column 100 arrive at 100,
// 100 1/3 and 100 2/3, which Qt rounds for the widget; each still reads column 100:
// x = (100 - 250)/50 = -3.00, and column 101 reads -2.98 (nodrel's start view).
TEST(NodrelReadout, EveryDevicePixelOfAZoomedBlockReadsItsPlotPixel) {
    ScriptedPlatform platform;
    nodrel::TControl_Panel panel;
    panel.show();
    QWidget& image = *nodrel::Draw2D->Image1;
    ASSERT_EQ(image.mapTo(nodrel::Draw2D, QPoint(0, 0)), QPoint(0, 0));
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
        const auto* readout = nodrel::Draw2D->findChild<graph2d::TCoordinateReadout*>("CoordinateReadout");
        ASSERT_NE(readout, nullptr);
        EXPECT_EQ(readout->text().toStdString(), c.Text) << c.Column;
    }
}

}  // namespace
