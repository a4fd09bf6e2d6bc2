// The control window itself: its form, start-up, colour, clearing, saving and ending.
#include "graph2d/raster/Bitmap24.h"
#include "tests/lumora/LumoraFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace lumora::testing {
namespace {

// The tests compare the control window with a table of its designed controls, then click its
// buttons and read the results back. The table drives a single test, which looks up each widget by
// its object name. The others act through the panel, while the outcome is read from the global
// plot window, from the indicator's bitmap or from what the scripted platform recorded. An answer
// for a dialog has to be queued on the platform before the click that opens it. The save tests add
// a temporary folder and a curve drawn beforehand, so that there is a picture to compare.
struct TControlRow {
    const char* Name;
    const char* Parent;  // "" for the window
    QRect Place;         // a size of 0: the label's natural size
    // nullptr where no text is compared, as for the panels and images.
    const char* Text;
};

// Every control as the form designs it, with its default text.
const TControlRow Controls[] = {
    {"Button4", "", {210, 3, 65, 25}, "barva"},
    {"Button3", "", {280, 3, 65, 25}, "vymaž"},
    {"Button5", "", {350, 3, 65, 25}, "stop"},
    {"ColorIndicator", "", {210, 29, 65, 22}, nullptr},
    {"Button1", "", {280, 29, 65, 25}, "ulož"},
    {"Button2", "", {350, 29, 65, 25}, "konec"},
    {"Label1", "", {10, 26, 0, 0}, "graf funkce"},
    {"Panel1", "", {8, 54, 409, 78}, nullptr},
    {"ButtonF", "Panel1", {7, 7, 66, 34}, "f(x) ="},
    {"EditFce", "Panel1", {78, 9, 323, 29}, "2^x"},
    {"Image6", "Panel1", {80, 40, 193, 33}, nullptr},
    {"EditDefX1", "Panel1", {128, 42, 61, 29}, "-2^3"},
    {"EditDefX2", "Panel1", {199, 42, 61, 29}, "2^3"},
    {"Label2", "", {10, 133, 0, 0}, "křivka zadaná parametricky"},
    {"Panel2", "", {8, 155, 409, 110}, nullptr},
    {"ButtonX", "Panel2", {8, 5, 65, 33}, "x = "},
    {"ButtonY", "Panel2", {8, 42, 65, 33}, "y ="},
    {"EditX", "Panel2", {80, 9, 321, 29}, "9*sin(2*t)*cos(t)"},
    {"EditY", "Panel2", {80, 42, 321, 29}, "9*sin(2*t)*sin(t)"},
    {"Image2", "Panel2", {80, 72, 193, 33}, nullptr},
    {"Editt1", "Panel2", {126, 74, 61, 29}, "0"},
    {"Editt2", "Panel2", {195, 74, 61, 29}, "2*pi"},
    {"Label3", "", {10, 267, 0, 0}, "křivka v polárních souřadnicích"},
    {"Panel3", "", {8, 289, 409, 81}, nullptr},
    {"ButtonR", "Panel3", {8, 8, 65, 33}, "r = "},
    {"Edit_Polar", "Panel3", {78, 9, 323, 29}, "exp(t/5)"},
    {"Image1", "Panel3", {80, 44, 193, 33}, nullptr},
    {"Editt1_Pol", "Panel3", {125, 46, 61, 29}, "-3*pi"},
    {"Editt2_pol", "Panel3", {194, 46, 61, 29}, "3*pi"},
    {"Label4", "", {10, 370, 0, 0}, "křivka zadaná implicitně"},
    {"Panel4", "", {8, 392, 409, 121}, nullptr},
    {"Button0", "Panel4", {8, 8, 65, 33}, "0 = "},
    {"EditImpl", "Panel4", {78, 8, 323, 29}, "y-tan(x)"},
    {"Image4", "Panel4", {80, 40, 193, 33}, nullptr},
    {"Image7", "Panel4", {80, 80, 193, 33}, nullptr},
    {"EditIx1", "Panel4", {129, 41, 61, 31}, "-9"},
    {"EditIx2", "Panel4", {197, 41, 61, 31}, "9"},
    {"EditIy1", "Panel4", {129, 81, 61, 31}, "-9"},
    {"EditIy2", "Panel4", {198, 81, 61, 31}, "9"},
    {"Label6", "", {10, 514, 0, 0}, "parametr pro systém křivek"},
    {"Panel6", "", {8, 536, 409, 49}, nullptr},
    {"Image8", "Panel6", {8, 8, 193, 41}, nullptr},
    {"Editk1", "Panel6", {59, 10, 61, 31}, "1"},
    {"EditK2", "Panel6", {128, 10, 61, 31}, "1"},
    {"Label7", "Panel6", {208, 16, 0, 0}, "hk="},
    {"Edithk", "Panel6", {246, 10, 61, 31}, "1"},
    {"CheckBox1", "Panel6", {312, 16, 81, 25}, "pohyb"},
    {"Label5", "", {10, 583, 0, 0}, "rozměry výstupního okna"},
    {"Panel5", "", {8, 604, 409, 117}, nullptr},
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

// The text sits in a different class for each kind of control, so the casts are tried in turn;
// check boxes and radio buttons count as abstract buttons. Another kind of widget gives an empty
// string.
QString TextOf(QWidget& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->text();
    return {};
}

TEST_F(LumoraTest, TheControlWindowIsAsDesigned) {
    EXPECT_EQ(panel->windowTitle(), "Lumora");
    EXPECT_EQ(panel->pos(), QPoint(1, 0));
    // That is 420 by 724; the lowest panel ends at 604 + 117 = 721, still inside.
    EXPECT_EQ(panel->size(), QSize(428 - 8, 751 - 27));
    for (const TControlRow& row : Controls) {
        SCOPED_TRACE(row.Name);
        auto* control = panel->findChild<QWidget*>(row.Name);
        // Fatal, because the lines below dereference the control.
        ASSERT_NE(control, nullptr);
        // A control placed directly on the window has "" as its parent in the table, which matches
        // only while the window itself carries no object name.
        EXPECT_EQ(control->parentWidget()->objectName(), row.Parent);
        if (row.Place.width() > 0) {
            EXPECT_EQ(control->geometry(), row.Place);
        } else {
            // Only the corner is compared here, since a label's natural size depends on the font
            // metrics.
            EXPECT_EQ(control->pos(), row.Place.topLeft());
        }
        if (row.Text) {
            EXPECT_EQ(TextOf(*control), QString::fromUtf8(row.Text));
        }
    }
    EXPECT_TRUE(panel->RadioButton1->isChecked());
    EXPECT_FALSE(panel->RadioButton2->isChecked() || panel->RadioButton3->isChecked());
    EXPECT_FALSE(panel->CheckBox1->isChecked());
    // Family and italics are shared by the window and its edit fields; the pixel sizes differ and
    // are checked separately below.
    for (QWidget* w : {static_cast<QWidget*>(panel.get()), static_cast<QWidget*>(panel->EditX)}) {
        EXPECT_EQ(w->font().family(), "Liberation Serif");
        EXPECT_TRUE(w->font().italic());
    }
    EXPECT_EQ(panel->font().pixelSize(), 21);
    EXPECT_EQ(panel->EditX->font().pixelSize(), 19);
}

TEST_F(LumoraTest, StartsWithAWhitePlotAndTheDrawingColourOnItsIndicator) {
    // Constructing the panel in SetUp must already have set both globals; the rest of the test
    // reads through this one.
    ASSERT_NE(Draw2D, nullptr);
    EXPECT_EQ(Control_Panel, panel.get());
    EXPECT_TRUE(Draw2D->isVisible());
    EXPECT_EQ(Draw2D->windowTitle(), "Lumora");
    EXPECT_EQ(Draw2D->pos(), QPoint(430, 61));
    EXPECT_EQ(Draw2D->PlotWidth(), 656);
    EXPECT_EQ(Draw2D->PlotHeight(), 652);
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_EQ(Draw2D->CurveColor, Blue);
    const graph2d::TBitmap24& indicator = panel->ColorIndicator->Bitmap();  // after the window was shown
    ASSERT_EQ(indicator.Width(), 65);
    ASSERT_EQ(indicator.Height(), 22);
    // Fatal inside the loop: a wrong indicator stops at its first bad pixel instead of reporting
    // up to 65 * 22 = 1430 of them.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 65; ++x) ASSERT_EQ(indicator.Get(x, y), Blue) << x << "," << y;
}

// The dialog opens on the colour last chosen in it (black at first), not on the
// drawing colour, and cancelling it changes nothing.
TEST_F(LumoraTest, TheColourDialogSetsTheDrawingColourAndRemembersItsOwn) {
    constexpr TColor Red{200, 0, 0}, Green{0, 150, 0};
    platform.AnswerColor(Red);
    Click(*panel, "Button4");
    EXPECT_EQ(Draw2D->CurveColor, Red);
    // The bottom right pixel of the 65 × 22 indicator, so a fill that stops short is noticed.
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(64, 21), Red);

    // Assigned directly, past the dialog, so that the drawing colour now differs from both the
    // indicator and the colour the dialog remembers.
    Draw2D->CurveColor = {1, 2, 3};  // as an example sets it
    platform.AnswerColor(std::nullopt);
    Click(*panel, "ColorIndicator");
    EXPECT_EQ(Draw2D->CurveColor, (TColor{1, 2, 3}));
    EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(0, 0), Red);

    platform.AnswerColor(Green);
    Click(*panel, "ColorIndicator");
    EXPECT_EQ(Draw2D->CurveColor, Green);
    // The second start is Red although the drawing colour was {1, 2, 3} by then, and the third is
    // Red again because the cancelled dialog left the remembered colour alone.
    EXPECT_EQ(platform.ColorDialogStarts, (std::vector<TColor>{graph2d::Black, Red, Red}));
}

TEST_F(LumoraTest, ClearPaintsThePlotWhiteAndShowsItAtOnce) {
    Click(*panel, "ButtonF");
    ASSERT_FALSE(PlotIsWhite());
    // Counted after the curve is drawn, so that only the repaint made by the clearing is measured.
    const int repaints = platform.RepaintCount;
    Click(*panel, "Button3");
    EXPECT_TRUE(PlotIsWhite());
    EXPECT_EQ(platform.RepaintCount, repaints + 1);
}

// The family would have five curves, but the click comes in the first pause: one pause and the row
// of k = 1 are all that may remain. The plot window is hidden, not destroyed, so its pixels can
// still be read.
TEST_F(LumoraTest, FinishHidesThePlotAndEndsTheProgramAlsoDuringAFamily) {
    Family("1", "5", "1", false);
    platform.Then([&] { Click(*panel, "Button2"); });
    Click(*panel, "ButtonF");
    EXPECT_TRUE(platform.Finished);
    EXPECT_FALSE(Draw2D->isVisible());
    EXPECT_EQ(platform.ProcessCount, 1);
    EXPECT_EQ(RowsWith(Blue), std::set<int>{RowOf1});
}

class LumoraSaveTest : public LumoraTest {
protected:
    void SetUp() override {
        // The base creates the panel that the click below needs. A fatal failure in SetUp keeps
        // the test body from running.
        LumoraTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Click(*panel, "ButtonF");  // the default curve on its axes
    }
    // Images of different formats never compare equal, so the plot and the file read back are both
    // brought to this one.
    QImage Plot() const { return Draw2D->Image1->Bitmap.Image().convertToFormat(QImage::Format_RGB32); }
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
};

// Written under the name as entered, no extension added; an existing file is replaced.
TEST_F(LumoraSaveTest, TheSavedFileReadsBackAsThePlotIn24Bits) {
    const QString name = folder.filePath("obrázek");
    {
        // The inner scope closes the old file, and so flushes it, before the program writes to the
        // same name.
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the picture, which takes 54 + 1283136 = 1283190 bytes: if the old file were
        // overwritten without being cut, the size check below would fail.
        old.write(QByteArray(5'000'000, 'x'));
    }
    platform.AnswerSavePicture(name.toStdString());
    Click(*panel, "Button1");
    EXPECT_TRUE(platform.Boxes.empty());
    EXPECT_FALSE(QFile::exists(name + ".bmp"));

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    // The bits per pixel, a little-endian 16-bit field of the BMP header. The casts keep a byte
    // above 127 from being sign-extended.
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8, 24);
    EXPECT_EQ(bytes.size(), 54 + 652 * 656 * 3);  // 1968 bytes a row need no padding

    // The format is named because the file has no extension to tell it.
    const QImage read(name, "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == Plot());
}

TEST_F(LumoraSaveTest, AFailedSaveIsReportedAndChangesNothing) {
    const QImage before = Plot();
    // The subfolder is never created, so the file cannot be opened for writing.
    const QString name = folder.filePath("chybí/obrázek.bmp");
    platform.AnswerSavePicture(name.toStdString());
    Click(*panel, "Button1");
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].BoxKind, TShownBox::Error);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(platform.Boxes[0].Text.rfind("Obrázek nelze uložit: ", 0), 0u) << platform.Boxes[0].Text;
    // Some reason must follow the prefix.
    EXPECT_GT(platform.Boxes[0].Text.size(), std::string("Obrázek nelze uložit: ").size());
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(Plot() == before);

    platform.AnswerSavePicture(std::nullopt);  // cancelled: nothing is written
    Click(*panel, "Button1");
    // Still the one box of the failed save: cancelling adds none.
    EXPECT_EQ(platform.Boxes.size(), 1u);
    // Neither attempt left a file, nor was the absent subfolder created.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace lumora::testing
