// The plot-window shell's additions, in each of the seven programs as it starts: the
// coordinate readout under the pointer and the pictures out (Ctrl+C, Ctrl+S). The plot
// is painted with a pattern first, so that a picture off by a row, a column or a colour
// channel shows. The windows are the kit's objects driven directly; what the desktop
// shows of them (the clipboard, real pointer moves, the readout's real frame) is tested
// through the Qt backend in tests/graph2d/platform/qt.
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
#include "tests/support/Printers.h"
#include "tests/support/ReadoutViews.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"
#include "zitbel/ControlPanel.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using graph2d::TBitmap24;
using graph2d::TColor;
using graph2d::TLanguage;
using graph2d::TPlotWindow;
using graph2d::TRect;
using graph2d::TWindow;
using testing_support::Pattern;
using testing_support::PictureOf;
using testing_support::PressKeys;
using testing_support::ScriptedPlatform;
using testing_support::TPicture;
using testing_support::TScratchFolder;
using TWindows = std::vector<std::unique_ptr<TWindow>>;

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

// A PNG file as libpng's own reader gives it, in 8-bit RGB; nothing when it reads none.
std::optional<TPicture> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
    TPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        picture.Pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    return picture;
}

// The first pixel where the picture differs from the pattern, or "" when none does.
std::string FirstDifference(const TPicture& picture, int width, int height) {
    if (picture.Width != width || picture.Height != height)
        return "size " + std::to_string(picture.Width) + " x " + std::to_string(picture.Height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!(picture.At(x, y) == Pattern(x, y))) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

// The scripted platform that keeps what is put on the clipboard, and measures a readout's
// text as a toolkit would: 7 pixels a byte, 16 high, so that its place can be judged.
class TPicturePlatform : public ScriptedPlatform {
public:
    std::vector<TPicture> Copied;
    void CopyPicture(const TBitmap24& bitmap) override {
        ScriptedPlatform::CopyPicture(bitmap);
        Copied.push_back(PictureOf(bitmap));
    }
    std::unique_ptr<graph2d::TPeer> Attach(graph2d::TWidget& widget) override {
        if (widget.Kind() != graph2d::TWidgetKind::Window) return nullptr;
        auto& window = static_cast<TWindow&>(widget);
        if (window.Style() != TWindow::TStyle::ToolTip) return nullptr;
        return std::make_unique<TTextSizePeer>(window);
    }

private:
    struct TTextSizePeer : graph2d::TPeer {
        explicit TTextSizePeer(TWindow& window) : Window(window) {}
        void Update(graph2d::TAspect aspect) override {
            if (aspect != graph2d::TAspect::NaturalSize) return;
            const TRect& at = Window.Geometry();
            Window.Placed({at.Left, at.Top, 7 * static_cast<int>(Window.Caption().size()), 16});
        }
        TWindow& Window;
    };
};

class ProgramPlotWindow : public ::testing::TestWithParam<TProgram> {
protected:
    void SetUp() override {
        platform.Screen = TRect{0, 0, 1600, 1000};  // the classroom's screen the forms were designed for
        windows = GetParam().Start();
        for (auto& w : windows) w->Show();
        plot = GetParam().Plot();
        ASSERT_NE(plot, nullptr);
        ASSERT_TRUE(plot->Visible());
    }
    void TearDown() override {
        while (!windows.empty()) windows.pop_back();
    }
    void PaintPattern() { testing_support::PaintPattern(plot->Image1->Bitmap); }
    std::string PlotDifference() const { return FirstDifference(PictureOf(plot->Image1->Bitmap), Width(), Height()); }
    int Width() const { return plot->PlotWidth(); }
    int Height() const { return plot->PlotHeight(); }
    const graph2d::TCoordinateReadout* Readout() const { return plot->Readout(); }

    TPicturePlatform platform;
    TWindows windows;
    TPlotWindow* plot = nullptr;
    TScratchFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramPlotWindow, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(ProgramPlotWindow, CtrlCPutsExactlyThePlotsPixelsOnTheClipboard) {
    PaintPattern();
    PressKeys(*plot, 'C');
    ASSERT_EQ(platform.Copies, 1);
    EXPECT_EQ(FirstDifference(platform.Copied[0], Width(), Height()), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_P(ProgramPlotWindow, CtrlSSavesAPngThatReadsBackAsThePlot) {
    PaintPattern();
    platform.AnswerSavePng(folder.Path("plot"));  // typed without an extension
    PressKeys(*plot, 'S');
    EXPECT_EQ(folder.Listing(), std::vector<std::string>{"plot.png"});
    const std::optional<TPicture> back = ReadPng(folder.Path("plot.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(FirstDifference(*back, Width(), Height()), "");
    EXPECT_TRUE(platform.Boxes.empty());
}

TEST_P(ProgramPlotWindow, CancellingTheSaveDialogWritesNothing) {
    platform.AnswerSavePng(std::nullopt);
    PressKeys(*plot, 'S');
    EXPECT_TRUE(folder.Listing().empty());
    EXPECT_TRUE(platform.Boxes.empty());
}

using testing_support::TFileSizeLimit;

TEST_P(ProgramPlotWindow, AFailedSaveKeepsTheOldFileAndSaysSoInTheProgramsLanguage) {
    PaintPattern();
    const std::string target = folder.Path("plot.png");
    ASSERT_TRUE(testing_support::WriteWholeText(target, "old picture"));
    platform.AnswerSavePng(target);
    {
        const TFileSizeLimit limit(16);  // less than a PNG's signature and header
        PressKeys(*plot, 'S');
    }
    EXPECT_EQ(testing_support::ReadWholeText(target), "old picture");
    EXPECT_EQ(folder.Listing(), std::vector<std::string>{"plot.png"});
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, testing_support::TShownBox::Error);
    const std::string start = GetParam().Language == TLanguage::Czech
                                  ? "Obrázek nelze uložit do souboru „" + target + "“: "
                                  : "Cannot save the picture to \"" + target + "\": ";
    EXPECT_EQ(platform.Boxes[0].Text.substr(0, start.size()), start);
    EXPECT_GT(platform.Boxes[0].Text.size(), start.size());  // and the reason
}

// The readout over the views of tests/support/ReadoutViews.h.
TEST_P(ProgramPlotWindow, TheReadoutShowsThePointUnderThePointerBesideThePlot) {
    using namespace testing_support;
    for (const TReadoutView& v : ReadoutViews(plot->PlotWidth(), plot->PlotHeight())) {
        plot->SetView(v.X1, v.X2, v.Y1, v.Y2);
        plot->Image1->MouseMoved({1, 1});
        plot->Image1->MouseMoved({ReadoutColumn, ReadoutRow});
        const graph2d::TCoordinateReadout* readout = Readout();
        ASSERT_NE(readout, nullptr);
        ASSERT_TRUE(readout->Visible());
        EXPECT_EQ(readout->Text(), v.Text);
    }
    // Clear of every window of the program, the plot window included, and touching the
    // plot window's edge, on the designed screen.
    const TRect place = graph2d::App().FrameRect(*Readout());
    ASSERT_FALSE(place.Empty());
    EXPECT_TRUE(platform.Screen->Contains(place));
    for (const auto& w : windows) EXPECT_FALSE(place.Intersects(graph2d::App().FrameRect(*w))) << w->Caption();
    const TRect frame = graph2d::App().FrameRect(*plot);
    EXPECT_FALSE(place.Intersects(frame));
    EXPECT_TRUE(place.Intersects({frame.Left - 1, frame.Top - 1, frame.Width + 2, frame.Height + 2}));
}

TEST_P(ProgramPlotWindow, TheReadoutLeavesWithThePointerAndTouchesNoPixel) {
    PaintPattern();
    // No view yet: the mapping back from pixels faults, and nothing is shown.
    plot->Mapping.ScaleX = plot->Mapping.ScaleY = 0;
    plot->Image1->MouseMoved({20, 20});
    EXPECT_TRUE(Readout() == nullptr || !Readout()->Visible());
    plot->SetView(-1, 1, -1, 1);
    plot->Image1->MouseMoved({10, 10});
    ASSERT_NE(Readout(), nullptr);
    EXPECT_TRUE(Readout()->Visible());
    plot->Image1->MouseLeft();
    EXPECT_FALSE(Readout()->Visible());
    EXPECT_EQ(PlotDifference(), "");
}

// Started and left alone, a program shows its designed windows and nothing more.
TEST_P(ProgramPlotWindow, AProgramLeftAloneShowsNoReadout) {
    EXPECT_EQ(Readout(), nullptr);
    int visible = 0;
    for (const TWindow* w : TWindow::All()) visible += w->Visible();
    EXPECT_EQ(visible, static_cast<int>(windows.size()) + 1);  // and the plot window
}

// nodrel's plot at its start: -5 ... 5 by -6 ... 6 on 500 × 500 pixels, scales kept in
// Real6 and pixels cut toward zero. Pixel (100, 100) is x = (100 - 250)/50 = -3 and
// y = (250 - 100)/(500/12) = 3.6 less the Real6 scale's rounding, which two decimals
// (both scales <= 100) do not show. A press there sets that very point.
TEST(NodrelReadout, ShowsWhatAPressOnThePixelSets) {
    ScriptedPlatform platform;
    nodrel::TControl_Panel panel;
    panel.Show();
    nodrel::TDraw2D& plot = *nodrel::Draw2D;
    plot.Image1->MouseMoved({100, 100});
    const graph2d::TCoordinateReadout* readout = plot.Readout();
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->Text(), "x = -3.00  y = 3.60");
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
    TPicturePlatform platform;
    flokat::TControlPanel panel;
    panel.Show();
    graph2d::TDraw2D& plot = *flokat::Draw2D;
    TScratchFolder folder;
    const std::string target = folder.Path("step.png");
    platform.AnswerSavePng(target);
    std::optional<TPicture> shown, saved;
    platform.Then([&] {
        EXPECT_GT(graph2d::HandlerDepth(), 0);  // inside the drawing's handler
        PressKeys(plot, 'C');
        PressKeys(plot, 'S');
        shown = PictureOf(plot.Image1->Bitmap);
        saved = ReadPng(target);
        testing_support::Click(panel, "Button3");
    });
    platform.Then([&] { testing_support::Click(panel, "Button2"); });  // Exit in the next wait
    testing_support::Click(panel, "Button1");
    EXPECT_TRUE(platform.Finished);
    ASSERT_TRUE(shown);
    ASSERT_EQ(platform.Copied.size(), 1u);
    EXPECT_TRUE(platform.Copied[0] == *shown);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(*saved == *shown);
    EXPECT_TRUE(platform.Boxes.empty());
}

}  // namespace
