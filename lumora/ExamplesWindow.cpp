/*
 * Offers the prepared examples in one drop-down and hands the chosen entry's number to
 * ApplyExample, which fills the control window. The entry's leading digits select the example, not
 * its position in the list, so the texts in Items must keep the numbering that ApplyExample uses.
 */
#include "lumora/ExamplesWindow.h"

#include "lumora/ControlPanel.h"
#include "lumora/Examples.h"

#include <charconv>
#include <iterator>
#include <string>
#include <vector>

namespace lumora {

TForm1* Form1 = nullptr;

namespace {

// Their first two characters are the example's number.
const char* const Items[ExampleCount] = {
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

constexpr int ItemHeight = 21;

}  // namespace

TForm1::TForm1() : TWindow("Form1") {
    Form1 = this;
    SetCaption("Form1");
    SetFont({"MS Sans Serif", 11});
    PlaceOuter(429, 0, 666, 61);
    const std::vector<std::string> items(std::begin(Items), std::end(Items));
    ComboBox1 = graph2d::AddComboBox(*this, "ComboBox1", items, false, {0, 0, 593, 29}, [this] { Zadani(); });
    graph2d::SetControlFont(*ComboBox1, {"Times New Roman", 19, true});
    ComboBox1->SetPlaceholder("Další příklady:");
    ComboBox1->SetItemHeight(ItemHeight);
}

TForm1::~TForm1() {
    // Cleared only while it still points here, so destroying an older window keeps a newer one's
    // pointer.
    if (Form1 == this) Form1 = nullptr;
}

// The number is the entry's first two characters; an entry without one applies none.
void TForm1::Zadani() {
    const std::string text = ComboBox1->CurrentText().substr(0, 2);
    int number = 0;
    // Parsing is decimal and stops at the first non-digit: "08" gives 8, and empty text leaves 0,
    // which ApplyExample ignores.
    std::from_chars(text.data(), text.data() + text.size(), number);
    ApplyExample(number, *Control_Panel);
}

}  // namespace lumora
