/*
 * Shows the examples in a drop-down box and passes the chosen one on by number. The number is read
 * from the entry's text, not its position, so each entry must keep two leading digits that match
 * the table in ApplyExample.
 */
#include "lumora/ExamplesWindow.h"

#include "graph2d/platform/Form.h"
#include "lumora/ControlPanel.h"
#include "lumora/Examples.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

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

class TFixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width still follows the text; only the height is fixed.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

}  // namespace

TForm1::TForm1() {
    Form1 = this;
    setWindowTitle("Form1");
    graph2d::SetFormFont(*this, "MS Sans Serif", 11);
    graph2d::PlaceForm(*this, 429, 0, 666, 61);
    QStringList items;
    for (const char* item : Items) items << QString::fromUtf8(item);
    ComboBox1 = graph2d::AddComboBox(*this, "ComboBox1", items, false, {0, 0, 593, 29}, [this] { Zadani(); });
    graph2d::SetControlFont(*ComboBox1, {"Times New Roman", 19, true});
    ComboBox1->setPlaceholderText(QString::fromUtf8("Další příklady:"));
    // The box is made the delegate's parent because setItemDelegate does not take ownership.
    ComboBox1->setItemDelegate(new TFixedHeightItems(ComboBox1));
}

TForm1::~TForm1() {
    // Clears the pointer only if it still means this window, not one created later.
    if (Form1 == this) Form1 = nullptr;
}

// "04. Descartesův list" gives "04" and so 4; with nothing chosen the text is empty, toInt gives
// 0, and ApplyExample ignores it.
void TForm1::Zadani() { ApplyExample(ComboBox1->currentText().left(2).toInt(), *Control_Panel); }

}  // namespace lumora
