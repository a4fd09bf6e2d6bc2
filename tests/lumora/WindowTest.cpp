// The control window itself: its form, start-up, colour, clearing, saving and ending.
#include "graph2d/raster/Bitmap24.h"
#include "tests/lumora/LumoraFixture.h"
#include "tests/support/ScratchFolder.h"

#include <cstdint>
#include <filesystem>

namespace lumora::testing {
namespace {

// One expected control. The design test looks Name up from the window, then compares its parent,
// place and text, so a control added to the form or moved within it needs its row here changed
// too.
struct TControlRow {
    const char* Name;
    const char* Parent;    // the window: its form name
    graph2d::TRect Place;  // a size of 0: the label's natural size
    // Null for the panels, the images and the colour indicator, whose text is then not compared.
    const char* Text;
};

// Every control as the form designs it, with its default text.
const TControlRow Controls[] = {
    {"Button4", "Control_Panel", {210, 3, 65, 25}, "barva"},
    {"Button3", "Control_Panel", {280, 3, 65, 25}, "vymaž"},
    {"Button5", "Control_Panel", {350, 3, 65, 25}, "stop"},
    {"ColorIndicator", "Control_Panel", {210, 29, 65, 22}, nullptr},
    {"Button1", "Control_Panel", {280, 29, 65, 25}, "ulož"},
    {"Button2", "Control_Panel", {350, 29, 65, 25}, "konec"},
    {"Label1", "Control_Panel", {10, 26, 0, 0}, "graf funkce"},
    {"Panel1", "Control_Panel", {8, 54, 409, 78}, nullptr},
    {"ButtonF", "Panel1", {7, 7, 66, 34}, "f(x) ="},
    {"EditFce", "Panel1", {78, 9, 323, 29}, "2^x"},
    {"Image6", "Panel1", {80, 40, 193, 33}, nullptr},
    {"EditDefX1", "Panel1", {128, 42, 61, 29}, "-2^3"},
    {"EditDefX2", "Panel1", {199, 42, 61, 29}, "2^3"},
    {"Label2", "Control_Panel", {10, 133, 0, 0}, "křivka zadaná parametricky"},
    {"Panel2", "Control_Panel", {8, 155, 409, 110}, nullptr},
    {"ButtonX", "Panel2", {8, 5, 65, 33}, "x = "},
    {"ButtonY", "Panel2", {8, 42, 65, 33}, "y ="},
    {"EditX", "Panel2", {80, 9, 321, 29}, "9*sin(2*t)*cos(t)"},
    {"EditY", "Panel2", {80, 42, 321, 29}, "9*sin(2*t)*sin(t)"},
    {"Image2", "Panel2", {80, 72, 193, 33}, nullptr},
    {"Editt1", "Panel2", {126, 74, 61, 29}, "0"},
    {"Editt2", "Panel2", {195, 74, 61, 29}, "2*pi"},
    {"Label3", "Control_Panel", {10, 267, 0, 0}, "křivka v polárních souřadnicích"},
    {"Panel3", "Control_Panel", {8, 289, 409, 81}, nullptr},
    {"ButtonR", "Panel3", {8, 8, 65, 33}, "r = "},
    {"Edit_Polar", "Panel3", {78, 9, 323, 29}, "exp(t/5)"},
    {"Image1", "Panel3", {80, 44, 193, 33}, nullptr},
    {"Editt1_Pol", "Panel3", {125, 46, 61, 29}, "-3*pi"},
    {"Editt2_pol", "Panel3", {194, 46, 61, 29}, "3*pi"},
    {"Label4", "Control_Panel", {10, 370, 0, 0}, "křivka zadaná implicitně"},
    {"Panel4", "Control_Panel", {8, 392, 409, 121}, nullptr},
    {"Button0", "Panel4", {8, 8, 65, 33}, "0 = "},
    {"EditImpl", "Panel4", {78, 8, 323, 29}, "y-tan(x)"},
    {"Image4", "Panel4", {80, 40, 193, 33}, nullptr},
    {"Image7", "Panel4", {80, 80, 193, 33}, nullptr},
    {"EditIx1", "Panel4", {129, 41, 61, 31}, "-9"},
    {"EditIx2", "Panel4", {197, 41, 61, 31}, "9"},
    {"EditIy1", "Panel4", {129, 81, 61, 31}, "-9"},
    {"EditIy2", "Panel4", {198, 81, 61, 31}, "9"},
    {"Label6", "Control_Panel", {10, 514, 0, 0}, "parametr pro systém křivek"},
    {"Panel6", "Control_Panel", {8, 536, 409, 49}, nullptr},
    {"Image8", "Panel6", {8, 8, 193, 41}, nullptr},
    {"Editk1", "Panel6", {59, 10, 61, 31}, "1"},
    {"EditK2", "Panel6", {128, 10, 61, 31}, "1"},
    {"Label7", "Panel6", {208, 16, 0, 0}, "hk="},
    {"Edithk", "Panel6", {246, 10, 61, 31}, "1"},
    {"CheckBox1", "Panel6", {312, 16, 81, 25}, "pohyb"},
    {"Label5", "Control_Panel", {10, 583, 0, 0}, "rozměry výstupního okna"},
    {"Panel5", "Control_Panel", {8, 604, 409, 117}, nullptr},
    {"Image3", "Panel5", {8, 9, 193, 33}, nullptr},
    {"Image5", "Panel5", {208, 9, 193, 33}, nullptr},
    {"EditX1", "Panel5", {57, 10, 61, 31}, "-9"},
    {"EditX2", "Panel5", {127, 10, 61, 31}, "9"},
    {"EditY1", "Panel5", {252, 10, 61, 31}, "-9"},
    {"EditY2", "Panel5", {324, 10, 61, 31}, "9"},
    {"RadioButton1", "Panel5", {8, 46, 145, 25}, "souřadné osy"},
    {"RadioButton2", "Panel5", {8, 71, 185, 25}, "stupnice na okraji"},
    {"RadioButton3", "Panel5", {208, 47, 185, 25}, "bez souřadných os"},
};

TEST_F(LumoraTest, TheControlWindowIsAsDesigned) {
    EXPECT_EQ(panel->Caption(), "Lumora");
    EXPECT_EQ(panel->Geometry().TopLeft(), (graph2d::TPoint{1, 0}));
    // This comes to 420 x 724, which holds the rows of the table: the panels' right edge is at 8 +
    // 409 = 417 and the lowest one ends at 604 + 117 = 721.
    EXPECT_EQ(panel->Geometry().Size(), (graph2d::TSize{428 - 8, 751 - 27}));
    for (const TControlRow& row : Controls) {
        SCOPED_TRACE(row.Name);
        // The search starts at the window but must also reach controls nested in a panel, such as
        // ButtonF in Panel1; the parent check below then tells the two levels apart.
        graph2d::TWidget* control = panel->FindChild(row.Name);
        // Ends the test here, since the lines below dereference the control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Parent()->Name(), row.Parent);
        // A row such as Label7 at {208, 16, 0, 0} has only its corner compared, because its size
        // follows from the text and the font.
        if (row.Place.Width > 0) {
            EXPECT_EQ(control->Geometry(), row.Place);
        } else {
            EXPECT_EQ(control->Geometry().TopLeft(), row.Place.TopLeft());
        }
        if (row.Text) {
            EXPECT_EQ(testing_support::TextOf(*control), row.Text);
        }
    }
    EXPECT_TRUE(panel->RadioButton1->Checked());
    EXPECT_FALSE(panel->RadioButton2->Checked() || panel->RadioButton3->Checked());
    EXPECT_FALSE(panel->CheckBox1->Checked());
    // The face the form names; the desktop shows it in a serif face of the machine.
    for (graph2d::TWidget* w :
         {static_cast<graph2d::TWidget*>(panel.get()), static_cast<graph2d::TWidget*>(panel->EditX)}) {
        EXPECT_EQ(w->Font().Face, "Times New Roman");
        EXPECT_TRUE(w->Font().Italic);
    }
    // The edit field has a smaller height than its window, so the size is checked for each while
    // the face and the slant are shared.
    EXPECT_EQ(panel->Font().PixelHeight, 21);
    EXPECT_EQ(panel->EditX->Font().PixelHeight, 19);
}

// Nothing is clicked here: the fixture's SetUp has built and shown the window, and this is the
// state every other test starts from.
TEST_F(LumoraTest, StartsWithAWhitePlotAndTheDrawingColourOnItsIndicator) {
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_EQ(Control_Panel, panel.get());
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_EQ(Draw2D->Caption(), "Lumora");
    EXPECT_EQ(Draw2D->Geometry().TopLeft(), (graph2d::TPoint{430, 61}));
    // PlotIsWhite, ExpectPlotIs and TExpectedPlot have 656 x 652 written into them, so a plot of
    // another size would need those changed as well.
    EXPECT_EQ(Draw2D->PlotWidth(), 656);
    EXPECT_EQ(Draw2D->PlotHeight(), 652);
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    const graph2d::TBitmap24& indicator = panel->ColorIndicator->Bitmap();  // after the window was shown
    // The size is asserted before the loops so that they read inside the bitmap; it is the
    // ColorIndicator's size in the table above.
    ASSERT_EQ(indicator.Width(), 65);
    ASSERT_EQ(indicator.Height(), 22);
    // The assertion in the loop stops at the first wrong pixel instead of reporting up to 65 * 22
    // = 1430 of them.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 65; ++x) ASSERT_EQ(indicator.Get(x, y), Blue) << x << "," << y;
}

// The dialog opens on the colour last chosen in it (black at first), not on the
// drawing colour, and cancelling it changes nothing.
TEST_F(LumoraTest, TheColourDialogSetsTheDrawingColourAndRemembersItsOwn) {
    constexpr TColor Red{200, 0, 0}, Green{0, 150, 0};
    // The answer has to be scripted before the click, because the dialog opens and closes within
    // it.
    platform.AnswerColor(Red);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Red);
    // (64, 21) is the last pixel of the 65 x 22 indicator; (0, 0), read further down, is the
    // first.
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(64, 21), Red);

    // Set past the dialog, so the indicator stays red. The value differs from both black and red,
    // so a dialog opening on the drawing colour would show up in ColorDialogStarts.
    Draw2D->CurveColor = {1, 2, 3};  // as an example sets it
    platform.AnswerColor(std::nullopt);
    Click(*panel, "ColorIndicator");
    EXPECT_EQ(Draw2D->CurveColor, (TColor{1, 2, 3}));
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(0, 0), Red);

    platform.AnswerColor(Green);
    Click(*panel, "ColorIndicator");
    EXPECT_EQ(Draw2D->CurveColor, Green);
    // One entry per opening: black before anything was chosen, red after the first choice, and red
    // again because the cancelled dialog left it alone. Green would appear only at a fourth
    // opening.
    EXPECT_EQ(platform.ColorDialogStarts, (std::vector<TColor>{graph2d::Black, Red, Red}));
}

TEST_F(LumoraTest, ClearPaintsThePlotWhiteAndShowsItAtOnce) {
    Click(*panel, "ButtonF");
    // Without something drawn first, the white plot expected below would prove nothing.
    ASSERT_FALSE(PlotIsWhite());
    // Counted after the drawing run, so that the difference is the clearing's own single repaint.
    const int repaints = platform.RepaintCount;
    Click(*panel, "Button3");
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_EQ(platform.RepaintCount, repaints + 1);
}

TEST_F(LumoraTest, FinishHidesThePlotAndEndsTheProgramAlsoDuringAFamily) {
    // Left alone, this family would pause five times, for k = 1 ... 5. The click comes in the
    // first pause, so one pause and the single row of y = 1 show that the run ended there.
    Family("1", "5", "1", false);
    platform.Then([&] { Click(*panel, "Button2"); });
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->Visible());
    EXPECT_EQ(platform.ProcessCount, 1);
    EXPECT_EQ(RowsWith(Blue), std::set<int>{RowOf1});
}

// A little-endian field of a file's header.
std::int64_t Field(const std::string& bytes, std::size_t at, int size) {
    // Goes from the highest byte down, shifting what it has by eight bits each time: a width of
    // 656 is stored as 90 02 00 00 (hex) and builds up as 0, 0, 2, 0x290.
    std::uint32_t v = 0;
    // The cast to an unsigned byte matters where char is signed: 0x90 would otherwise widen to
    // 0xFFFFFF90 and overwrite the higher bytes.
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    // Four-byte fields are read as signed because a bitmap's height may be negative; two-byte
    // fields stay unsigned.
    return size == 4 ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
}

// A 24-bit Windows bitmap's pixels as the format lays them out: from the offset its
// header gives, rows padded to four bytes, bottom-up for a positive height, blue,
// green, red.
testing_support::TPicture ReadBitmapFile(const std::string& bytes) {
    // The header fields are read before any length check, so the caller must pass at least 26
    // bytes; the save test asserts 54 first.
    const std::int64_t offset = Field(bytes, 10, 4), width = Field(bytes, 18, 4), height = Field(bytes, 22, 4);
    // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes and a stride of 16,
    // while 656 pixels take 1968 and need no more.
    const std::int64_t rows = height < 0 ? -height : height, stride = (width * 3 + 3) / 4 * 4;
    testing_support::TPicture picture{static_cast<int>(width), static_cast<int>(rows), {}};
    // A file too short for the rows its header promises gives an empty picture, which the caller
    // recognises by its empty Pixels.
    if (width <= 0 || offset + stride * rows > static_cast<std::int64_t>(bytes.size())) return {};
    for (std::int64_t y = 0; y < rows; ++y) {
        // The picture is filled from the top row down. With a positive height of 652, y = 0
        // therefore reads stored row 651, the last in the file; with a negative height the stored
        // order is already right.
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset + (height < 0 ? y : rows - 1 - y) * stride;
        for (std::int64_t x = 0; x < width; ++x) picture.Pixels.push_back({row[3 * x + 2], row[3 * x + 1], row[3 * x]});
    }
    return picture;
}

// Starts each save test with a drawn plot, so that a blank, flipped or colour-swapped file could
// not pass for the right one.
class LumoraSaveTest : public LumoraTest {
protected:
    void SetUp() override {
        // The base SetUp comes first, as it creates the panel that the click needs.
        LumoraTest::SetUp();
        Click(*panel, "ButtonF");  // the default curve on its axes
    }
    // Gives the same type as ReadBitmapFile, so a saved file and the plot compare with ==.
    testing_support::TPicture Plot() const { return testing_support::PictureOf(Draw2D->Image1->Bitmap); }
    testing_support::TScratchFolder folder;  // made or the test fails
};

// Written under the name as entered, no extension added; an existing file is replaced.
TEST_F(LumoraSaveTest, TheSavedFileReadsBackAsThePlotIn24Bits) {
    const std::string name = folder.Path("obrázek");
    // The old file is longer than the 1,283,190 bytes of the bitmap, so writing over it without
    // cutting it short would leave a tail and fail the size check below.
    ASSERT_TRUE(testing_support::WriteWholeText(name, std::string(5'000'000, 'x')));
    platform.AnswerSavePicture(name);
    Click(*panel, "Button1");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(name + ".bmp"));

    ASSERT_TRUE(std::filesystem::exists(name));
    const std::string bytes = testing_support::ReadWholeText(name);
    // Guards the header reads that follow: 54 bytes are the file header of 14 and the info header
    // of 40.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 28, 2), 24);
    EXPECT_EQ(bytes.size(), 54u + 652 * 656 * 3);  // 1968 bytes a row need no padding

    const testing_support::TPicture read = ReadBitmapFile(bytes);
    ASSERT_FALSE(read.Pixels.empty());
    EXPECT_TRUE(read == Plot());
}

TEST_F(LumoraSaveTest, AFailedSaveIsReportedAndChangesNothing) {
    const testing_support::TPicture before = Plot();
    // The folder "chybí" is not made, so the file cannot be created.
    const std::string name = folder.Path("chybí/obrázek.bmp");
    platform.AnswerSavePicture(name);
    Click(*panel, "Button1");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    // With a start position of 0, rfind returns 0 only when the text begins with this prefix.
    EXPECT_EQ(platform.Boxes[0].Text.rfind("Obrázek nelze uložit: ", 0), 0u) << platform.Boxes[0].Text;
    // Some reason must follow the prefix; its wording is left open.
    EXPECT_GT(platform.Boxes[0].Text.size(), std::string("Obrázek nelze uložit: ").size());
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_TRUE(Plot() == before);

    platform.AnswerSavePicture(std::nullopt);  // cancelled: nothing is written
    Click(*panel, "Button1");
    // Still the one box of the failed save: cancelling reports nothing.
    EXPECT_EQ(platform.Boxes.size(), 1u);
    // Covers both attempts: neither a partial file nor the folder named in the path was left
    // behind.
    EXPECT_TRUE(folder.Listing().empty());
}

}  // namespace
}  // namespace lumora::testing
