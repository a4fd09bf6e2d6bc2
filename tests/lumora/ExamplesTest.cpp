// The examples window: its form, what choosing an example sets, and the series of
// examples drawn as a class would see them.
#include "graph2d/raster/PngFile.h"
#include "lumora/ExamplesWindow.h"
#include "tests/lumora/LumoraFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace lumora::testing {
namespace {

using testing_support::ChooseItem;

class ExamplesTest : public LumoraTest {
protected:
    void SetUp() override {
        LumoraTest::SetUp();
        examples = std::make_unique<TForm1>();
        examples->Show();
    }
    void Choose(int n) { ChooseItem(*examples, "ComboBox1", n - 1); }
    // For a person to look at; not compared with anything.
    static void SavePlot(const char* name) {
        if (const char* out = std::getenv("PLANE_TEST_OUTPUT")) {
            std::error_code ignored;
            std::filesystem::create_directories(out, ignored);
            const std::optional<std::string> failure =
                graph2d::SavePngFile(Draw2D->Image1->Bitmap, std::string(out) + "/" + name);
            EXPECT_FALSE(failure) << *failure;
        }
    }
    std::unique_ptr<TForm1> examples;
};

TEST_F(ExamplesTest, TheWindowIsAsDesigned) {
    EXPECT_EQ(Form1, examples.get());
    EXPECT_EQ(examples->Caption(), "Form1");
    EXPECT_EQ(examples->Geometry().TopLeft(), (graph2d::TPoint{429, 0}));
    EXPECT_EQ(examples->Geometry().Size(), (graph2d::TSize{666 - 8, 61 - 27}));
    // The faces the form names; the desktop shows them in a sans and a serif face of the machine.
    EXPECT_EQ(examples->Font().Face, "MS Sans Serif");
    EXPECT_EQ(examples->Font().PixelHeight, 11);

    const graph2d::TComboBox& box = *examples->ComboBox1;
    EXPECT_EQ(box.Name(), "ComboBox1");
    EXPECT_EQ(box.Geometry(), (graph2d::TRect{0, 0, 593, 29}));
    EXPECT_EQ(box.Font().Face, "Times New Roman");
    EXPECT_TRUE(box.Font().Italic);
    EXPECT_EQ(box.Font().PixelHeight, 19);
    EXPECT_FALSE(box.Editable());
    EXPECT_EQ(box.CurrentIndex(), -1);
    EXPECT_EQ(box.Placeholder(), "Další příklady:");
    EXPECT_EQ(box.ItemHeight(), 21);
    const char* const items[] = {
        "01. Asymptoty",
        "02  Přibližování 1",
        "03  Přibližování 2",
        "04. Descartesův list",
        "05. Funkce s parametrem",
        "06. Param. křivka s dalším parametrem",
        "07. Funkce - pohyb",
        "08. Elipsa",
        "09. Hyperbola a",
        "10. Hyperbola b ",
        "11. Asymptoty",
        "12. Konvergující exponenciála",
        "13. e",
        "14. Srdíčko - horní část",
        "15. Srdíčko - dolní část",
    };
    ASSERT_EQ(box.Items().size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(box.Items()[i], items[i]) << i;
}

// What one choice is expected to do. A panel field missing from the map must keep the text it had
// before.
struct TExampleCase {
    int N;
    std::map<std::string, std::string> Fields;  // name and text
    std::optional<bool> Motion;                 // none: kept
    const char* Radio;                          // nullptr: kept
    std::optional<TColor> Color;
    bool Cleared;
};

using TTexts = std::map<std::string, std::string>;
// Joins two lists of fields. insert skips keys that are already there, so on a duplicate the left
// operand wins.
TTexts operator+(TTexts a, const TTexts& b) {
    a.insert(b.begin(), b.end());
    return a;
}
const TTexts SquareView{{"EditX1", "-9"}, {"EditX2", "9"}, {"EditY1", "-9"}, {"EditY2", "9"}};
const TTexts ImplicitRanges{{"EditIx1", "-9"}, {"EditIx2", "9"}, {"EditIy1", "-9"}, {"EditIy2", "9"}};

// Every field, the motion box, the radio buttons, the colour and the plot start in a
// state that no example sets; after the choice only what the example lists differs.
TEST_F(ExamplesTest, AnExampleSetsWhatItListsAndLeavesTheRest) {
    constexpr TColor Marker{1, 2, 3};
    const TExampleCase cases[] = {
        {1,
         TTexts{{"EditImpl", "x-(2*k+1)*pi/2"}, {"Editk1", "-3"}, {"EditK2", "3"}, {"Edithk", "1"}} + ImplicitRanges +
             SquareView,
         false, "RadioButton3", TColor{0, 150, 0}, false},
        {2,
         {{"EditFce", "tan(x)"},
          {"EditDefX1", "1.4"},
          {"EditDefX2", "1.6"},
          {"EditX1", "1.4"},
          {"EditX2", "1.6"},
          {"EditY1", "10"},
          {"EditY2", "30"}},
         std::nullopt,
         "RadioButton2",
         std::nullopt,
         true},
        {6,
         {{"EditX", "8*sin(5*t+k)"}, {"EditY", "8*cos(3*t)"}, {"Editk1", "0"}, {"EditK2", "pi"}, {"Edithk", "pi/200"}},
         true,
         nullptr,
         TColor{0, 0, 255},
         true},
        {10,
         TTexts{{"EditImpl", "-x^2/16+y^2/9-1"}, {"Editk1", "1"}, {"EditK2", "1"}, {"Edithk", "1"}} + ImplicitRanges +
             SquareView,
         false, nullptr, TColor{0, 150, 0}, false},
        {13,
         {{"EditFce", "exp(1)"},
          {"EditDefX1", "0.1"},
          {"EditDefX2", "50"},
          {"EditX1", "-5"},
          {"EditX2", "50"},
          {"EditY1", "1.5"},
          {"EditY2", "3.5"},
          {"Editk1", "1"},
          {"EditK2", "1"},
          {"Edithk", "1"}},
         false,
         "RadioButton3",
         TColor{0, 0, 0},
         false},
    };
    std::vector<graph2d::TEdit*> fields;
    for (graph2d::TWidget* w : panel->Descendants())
        if (auto* field = dynamic_cast<graph2d::TEdit*>(w)) fields.push_back(field);
    ASSERT_EQ(fields.size(), 22u);
    for (const TExampleCase& c : cases) {
        SCOPED_TRACE(c.N);
        for (graph2d::TEdit* field : fields) field->SetText("?");
        const bool motion = c.Motion ? !*c.Motion : true;
        panel->CheckBox1->SetChecked(motion);
        const char* radio = c.Radio && std::string(c.Radio) == "RadioButton2" ? "RadioButton3" : "RadioButton2";
        Click(*panel, radio);
        Draw2D->CurveColor = Marker;
        panel->ColorIndicator->Fill(Marker);
        Click(*panel, "Button3");
        Draw2D->PutPixel(100, 100, Marker);
        platform.ProcessCount = 0;

        Choose(c.N);
        for (graph2d::TEdit* field : fields) {
            const auto listed = c.Fields.find(field->Name());
            EXPECT_EQ(field->Text(), listed == c.Fields.end() ? "?" : listed->second) << field->Name();
        }
        EXPECT_EQ(panel->CheckBox1->Checked(), c.Motion.value_or(motion));
        EXPECT_TRUE(testing_support::ControlNamed<graph2d::TRadioButton>(*panel, c.Radio ? c.Radio : radio).Checked());
        const TColor colour = c.Color.value_or(Marker);
        EXPECT_EQ(Draw2D->CurveColor, colour);
        EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(0, 0), colour);
        EXPECT_EQ(panel->ColorIndicator->Bitmap().Get(64, 21), colour);
        EXPECT_EQ(PixelsWith(Marker), (c.Cleared ? TPixelSet{} : TPixelSet{{100, 100}}));
        EXPECT_EQ(PixelsWith(White).size(), 656u * 652 - (c.Cleared ? 0 : 1));  // nothing drawn
        EXPECT_EQ(platform.ProcessCount, 0);
    }
    EXPECT_TRUE(platform.Boxes.empty());
}

// The family x = (2k + 1)π/2, k = -3 ... 3: six green vertical lines without axes, each in
// the column just left of its asymptote; the seventh, at 11.0, lies beyond the view.
TEST_F(ExamplesTest, TheFirstExampleDrawsTheAsymptotesOfTan) {
    Choose(1);
    Click(*panel, "Button0");
    EXPECT_TRUE(platform.Boxes.empty());
    // One curve for each k from -3 to 3, counting the one that lies outside the view.
    EXPECT_EQ(platform.ProcessCount, 7);
    TPixelSet lines;
    // For k = 0, x = 1.5708 gives 10.5708 * 656 / 18 = 385.25, hence column 385.
    for (int c : {41, 156, 270, 385, 499, 614}) lines.merge(MarkableColumn(c));  // floor((x + 9) · 656/18)
    EXPECT_EQ(PixelsWith(TColor{0, 150, 0}), lines);
    EXPECT_TRUE(RowsWith(AxisRed).empty());
}

// The square view's grid point of a pixel.
double WorldX(int c) { return -9 + c * 18.0 / 656; }
// Rows count downwards while y grows upwards, hence 651 - j: row 651 is y = -9 and row 325 is y =
// 0.
double WorldY(int j) { return -9 + (651 - j) * 18.0 / 652; }

// 8 to 11 in order: an ellipse, a hyperbola, its conjugate and their asymptotes, each
// added to the picture of the ones before.
TEST_F(ExamplesTest, TheEllipseAndHyperbolaSeries) {
    constexpr TColor Ellipse{0, 0, 255}, Hyperbola{200, 0, 0}, Conjugate{0, 150, 0}, Asymptotes{0, 0, 0};
    // The order matters: none of these choices may clear the plot, and where curves cross, the
    // later one covers the earlier.
    for (int n = 8; n <= 11; ++n) {
        Choose(n);
        Click(*panel, "Button0");
    }
    EXPECT_TRUE(platform.Boxes.empty());
    SavePlot("lumora-examples-8-11.png");
    constexpr double Pixel = 18.0 / 652;  // a little more than a pixel's width
    // The sizes are checked because the loops below would pass on an empty set.
    EXPECT_GT(PixelsWith(Ellipse).size(), 500u);
    const TPixelSet hyperbola = PixelsWith(Hyperbola), conjugate = PixelsWith(Conjugate);
    const TPixelSet asymptotes = PixelsWith(Asymptotes);
    EXPECT_GT(hyperbola.size(), 500u);
    EXPECT_GT(conjugate.size(), 500u);
    EXPECT_GT(asymptotes.size(), 500u);
    // On x^2/16 - y^2/9 = 1 no point has |x| below 4, and on the conjugate none has |y| below 3.
    // One pixel is allowed for rounding to the grid.
    for (const auto& [c, j] : hyperbola) ASSERT_GE(std::fabs(WorldX(c)), 4 - Pixel) << c << "," << j;
    for (const auto& [c, j] : conjugate) ASSERT_GE(std::fabs(WorldY(j)), 3 - Pixel) << c << "," << j;
    for (const auto& [c, j] : asymptotes) {
        const double x = WorldX(c), y = WorldY(j);
        ASSERT_LE(std::min(std::fabs(3 * x - 4 * y), std::fabs(3 * x + 4 * y)) / 5, Pixel) << c << "," << j;
    }
}

// 14 and 15: the upper half of a heart in green on its axes, then the lower half in
// dark blue, both in the view -5.5 ... 5.5, -8 ... 3.
TEST_F(ExamplesTest, TheHeartSeries) {
    constexpr TColor Upper{0, 150, 0}, Lower{0, 0, 200};
    // Both halves have to be in the plot at the end, so choosing 15 must not clear what 14 has
    // drawn.
    for (int n : {14, 15}) {
        Choose(n);
        Click(*panel, "ButtonF");
    }
    EXPECT_TRUE(platform.Boxes.empty());
    SavePlot("lumora-examples-14-15.png");
    // 11 units over 652 rows, with y = 3 at row 0; y = 0 falls near row 178.
    auto worldY = [](int row) { return 3 - row * 11.0 / 652; };
    const TPixelSet upper = PixelsWith(Upper), lower = PixelsWith(Lower);
    ASSERT_GT(upper.size(), 300u);
    ASSERT_GT(lower.size(), 300u);
    // The halves may overlap by half a unit around y = 0, so the check only tells the upper one
    // from the lower.
    for (const auto& [c, j] : upper) ASSERT_GT(worldY(j), -0.5) << c << "," << j;
    for (const auto& [c, j] : lower) ASSERT_LT(worldY(j), 0.5) << c << "," << j;
    EXPECT_FALSE(RowsWith(AxisRed).empty());
}

}  // namespace
}  // namespace lumora::testing
