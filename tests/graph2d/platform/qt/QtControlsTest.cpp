// The controls on the desktop: each kind is the Qt widget the forms have always had,
// named, placed, captioned and set as the model is; the model's changes reach it, and
// the user's clicks, typing and focus reach the model's handlers.
#include "tests/graph2d/platform/qt/QtPeerSupport.h"
#include "tests/support/Printers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace graph2d;
using qt_support::ShowActive;
using qt_support::ViewOf;

// GoogleTest builds a new fixture for each test, so names such as Button1 can return in the next
// test without meeting an earlier control. The tests pass a parent to each control's constructor
// and do not delete the control themselves.
class QtControls : public ::testing::Test {
protected:
    void SetUp() override {
        Form.SetFont({"MS Sans Serif", 11});
        Form.PlaceOuter(20, 30, 408, 327);
    }
    TWindow Form{"Form1"};
};

// One row of the table. Make is a function, not a ready control, so that a control is built inside
// the loop, under the trace that names its row.
struct TKindCase {
    const char* Name;
    std::function<TWidget*(TWidget& parent)> Make;
    // Compared with the meta-object's class name, which is that of the nearest class declared with
    // Q_OBJECT. A subclass without the macro therefore reports its Qt base, and adding the macro
    // to one would change the name seen here.
    const char* QtClass;
    QRect Place;
    QString Text;  // the Qt widget's text property; empty where it has none
};

TEST_F(QtControls, EachKindIsItsQtWidgetNamedPlacedAndCaptioned) {
    // The same rectangle twice, once in the model's type and once in Qt's, so that a mix-up of
    // position and size would show.
    const TRect place{8, 40, 120, 25};
    const QRect at(8, 40, 120, 25);
    const std::vector<TKindCase> cases = {
        {"Panel1", [&](TWidget& p) { return new TPanel(p, "Panel1", place); }, "QFrame", at, ""},
        {"Group1", [&](TWidget& p) { return new TGroup(p, "Group1", place); }, "QWidget", at, ""},
        {"Button1",
         [&](TWidget& p) { return new TButton(p, "Button1", "Kresli", place, THandlerKind::Draws, nullptr); },
         "QPushButton", at, "Kresli"},
        {"Edit1", [&](TWidget& p) { return new TEdit(p, "Edit1", "2*pi", place); }, "QLineEdit", at, "2*pi"},
        {"Label1", [&](TWidget& p) { return new TLabel(p, "Label1", "graf funkce", place); }, "QLabel", at,
         "graf funkce"},
        {"CheckBox1", [&](TWidget& p) { return new TCheckBox(p, "CheckBox1", "pohyb", true, place); }, "QCheckBox", at,
         "pohyb"},
        {"RadioButton1", [&](TWidget& p) { return new TRadioButton(p, "RadioButton1", "čáry", true, place); },
         "QRadioButton", at, QString::fromUtf8("čáry")},
        {"ComboBox1",
         [&](TWidget& p) {
             return new TComboBox(p, "ComboBox1", {"a", "b"}, false, place);
         },
         "QComboBox", at, ""},
        {"ColorIndicator", [&](TWidget& p) { return new TColorIndicator(p, "ColorIndicator", place); }, "QWidget", at,
         ""},
        {"Image1", [&](TWidget& p) { return new TImage(p, "Image1", place); }, "QWidget", at, ""},
    };
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWidget* control = c.Make(Form);
        QWidget* view = ViewOf(*control);
        // Stops the whole test, not just this row, because the lines below dereference the view.
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->metaObject()->className(), c.QtClass);
        EXPECT_EQ(view->objectName(), c.Name);
        EXPECT_EQ(view->parentWidget(), ViewOf(Form));
        EXPECT_EQ(view->geometry(), c.Place);
        // Asking a widget for a property it lacks gives an invalid QVariant, which reads as an
        // empty string. That is why the rows for the panel, the group and the combo box can expect
        // "" here.
        EXPECT_EQ(view->property("text").toString(), c.Text);
    }
}

TEST_F(QtControls, PanelIsRaisedAndHoldsItsControls) {
    auto* panel = new TPanel(Form, "Panel1", {8, 40, 200, 100});
    auto* button = new TButton(*panel, "Button1", "Go", {10, 5, 80, 21}, THandlerKind::Draws, nullptr);
    // ViewOf casts with qobject_cast, so a panel that was some other widget would come back as
    // null and stop at the assertion.
    auto* frame = ViewOf<QFrame>(*panel);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(frame->lineWidth(), 1);
    // The button's place counts from the panel's corner, not the form's: (10, 5) in a panel at (8,
    // 40) is (18, 45) in the form, yet the Qt geometry must still say (10, 5).
    EXPECT_EQ(ViewOf(*button)->parentWidget(), frame);
    EXPECT_EQ(ViewOf(*button)->geometry(), QRect(10, 5, 80, 21));
}

// A control shows its own font, or its window's as Qt passes it on.
TEST_F(QtControls, FontsAreTheFormsOrTheControlsOwn) {
    auto* plain = new TButton(Form, "Button1", "Go", {0, 0, 50, 20}, THandlerKind::Draws, nullptr);
    auto* own = new TEdit(Form, "Edit1", "x", {0, 30, 50, 20});
    // After the size come italic and then bold: this font must turn out italic and not bold, while
    // the form's later {false, true} must turn out bold.
    own->SetFont({"Times New Roman", 19, true});
    EXPECT_EQ(ViewOf(*plain)->font(), ViewOf(Form)->font());
    const QFont font = ViewOf(*own)->font();
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.pixelSize(), 19);
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.styleStrategy(), QFont::PreferDefault);
    // The window's font changes after both controls exist. The button set none, so it must follow
    // to the new family; the edit's own family must survive the change.
    Form.SetFont({"Courier New", 13, false, true});
    EXPECT_EQ(ViewOf(*plain)->font().family(), "Liberation Mono");
    EXPECT_TRUE(ViewOf(*plain)->font().bold());
    EXPECT_EQ(ViewOf(*own)->font().family(), "Liberation Serif");
}

TEST_F(QtControls, ModelChangesReachTheirWidgets) {
    auto* button = new TButton(Form, "Button1", "Go", {0, 0, 50, 20}, THandlerKind::Draws, nullptr);
    auto* edit = new TEdit(Form, "Edit1", "x", {0, 30, 50, 20});
    auto* label = new TLabel(Form, "Label1", "a", {0, 60, 50, 20});
    // These changes come before the window is shown, so they must reach the widgets without
    // waiting for a show or a paint.
    button->SetCaption("Stop");
    edit->SetText("sin(x)");
    label->SetText("b");
    button->SetGeometry({5, 6, 70, 22});
    EXPECT_EQ(ViewOf<QPushButton>(*button)->text(), "Stop");
    EXPECT_EQ(ViewOf<QLineEdit>(*edit)->text(), "sin(x)");
    EXPECT_EQ(ViewOf<QLabel>(*label)->text(), "b");
    EXPECT_EQ(ViewOf(*button)->geometry(), QRect(5, 6, 70, 22));
    // Qt calls a child visible only while its ancestors are shown too, so the form has to be up
    // before the button's own Hide and Show can be told apart.
    Form.Show();
    EXPECT_TRUE(ViewOf(*button)->isVisible());
    button->Hide();
    EXPECT_FALSE(ViewOf(*button)->isVisible());
    button->Show();
    EXPECT_TRUE(ViewOf(*button)->isVisible());
}

// A control hidden before its window shows stays hidden; one made in a window already
// shown shows by itself.
TEST_F(QtControls, VisibilityFollowsTheModelWhenMadeLate) {
    auto* hidden = new TButton(Form, "Button1", "Go", {0, 0, 50, 20}, THandlerKind::Draws, nullptr);
    hidden->Hide();
    Form.Show();
    // Qt leaves a child added to a visible parent hidden until it is shown explicitly, so this
    // button cannot rely on the form's earlier Show.
    auto* late = new TButton(Form, "Button2", "Late", {0, 30, 50, 20}, THandlerKind::Draws, nullptr);
    EXPECT_FALSE(ViewOf(*hidden)->isVisible());
    EXPECT_TRUE(ViewOf(*late)->isVisible());
}

TEST_F(QtControls, LabelTakesItsNaturalSizeWhenMadeWithoutOne) {
    // A width and height of zero ask for the natural size; the second label has both, so it must
    // keep its 40 x 30 whatever its text needs.
    auto* label =
        new TLabel(Form, "Label1", QString::fromUtf8("křivka zadaná parametricky").toStdString(), {10, 133, 0, 0});
    auto* fixed = new TLabel(Form, "Label2", "hk=", {208, 16, 40, 30});
    // A plain QLabel under the same form inherits the same font, so its size hint is the expected
    // size on any machine, with no pixel counts written into the test.
    QLabel reference(QString::fromUtf8("křivka zadaná parametricky"), ViewOf(Form));
    const QSize natural = reference.sizeHint();
    EXPECT_EQ(ViewOf(*label)->geometry(), QRect(QPoint(10, 133), natural));
    // The size found by Qt must come back into the model as well, in place of the zeros it was
    // made with.
    EXPECT_EQ(label->Geometry(), (TRect{10, 133, natural.width(), natural.height()}));
    EXPECT_EQ(ViewOf(*fixed)->geometry(), QRect(208, 16, 40, 30));
    // A new text keeps the old size until the label is asked to adjust it.
    label->SetText("x");
    EXPECT_EQ(label->Width(), natural.width());
    // Adjusting changes the size and leaves the corner at (10, 133). The reference gets the new
    // text too, so both measure "x".
    label->AdjustSize();
    reference.setText("x");
    EXPECT_EQ(label->Geometry(), (TRect{10, 133, reference.sizeHint().width(), reference.sizeHint().height()}));
}

TEST_F(QtControls, LabelAlignsItsText) {
    // AlignCenter includes the vertical centring, so all three cases expect the text centred in
    // height and differ only across.
    const std::vector<std::pair<TAlign, Qt::Alignment>> cases = {
        {TAlign::Left, Qt::AlignLeft | Qt::AlignVCenter},
        {TAlign::Right, Qt::AlignRight | Qt::AlignVCenter},
        {TAlign::Center, Qt::AlignCenter},
    };
    for (const auto& [align, expected] : cases) {
        auto* label = new TLabel(Form, "Label", ";", {0, 0, 40, 20}, align);
        EXPECT_EQ(ViewOf<QLabel>(*label)->alignment(), expected) << static_cast<int>(align);
    }
}

// Text painted straight onto a form reaches past an aligned edge where a glyph slants;
// a label that overhangs lays its text out in its place and leaves room around it.
TEST_F(QtControls, AnOverhangingLabelLaysOutInItsPlaceWithRoomAround) {
    auto* label = new TLabel(Form, "Opening", "x ∈ ⟨", {80, 40, 45, 33}, TAlign::Right);
    label->SetOverhangs(true);
    QLabel* view = ViewOf<QLabel>(*label);
    // The contents rectangle is in the widget's own coordinates; adding the widget's position
    // brings it into the form's. With a margin of n on each side the widget starts at (80 - n, 40
    // - n) and the contents at (n, n), which gives (80, 40) again.
    const QRect laidOut = view->contentsRect().translated(view->pos());
    EXPECT_EQ(laidOut, QRect(80, 40, 45, 33));
    // One pixel more on every side of 45 x 33 is 47 x 35 from (79, 39). This asks for at least
    // that much room and leaves the real margin open.
    EXPECT_TRUE(view->geometry().contains(QRect(79, 39, 47, 35)));
    EXPECT_EQ(label->Geometry(), (TRect{80, 40, 45, 33}));
    // A move has to allow for the margin again: putting the widget itself at (90, 40) would shift
    // the text right and down by the margin.
    label->Move(90, 40);
    EXPECT_EQ(view->contentsRect().translated(view->pos()), QRect(90, 40, 45, 33));
}

TEST_F(QtControls, ButtonClickRunsItsHandler) {
    int clicks = 0;
    auto* button = new TButton(Form, "Button1", "Go", {10, 10, 60, 24}, THandlerKind::Draws, [&] { ++clicks; });
    ShowActive(Form);
    QTest::mouseClick(ViewOf(*button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(ViewOf(*button), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtControls, CheckBoxClickTogglesTheModelAndRunsItsHandler) {
    std::vector<bool> seen;
    TCheckBox* box = nullptr;
    // The handler captures the pointer by reference and reads it at the click, by which time the
    // assignment is done; hence the separate declaration above.
    box = new TCheckBox(Form, "CheckBox1", "pohyb", false, {10, 10, 81, 25}, [&] { seen.push_back(box->Checked()); });
    auto* view = ViewOf<QCheckBox>(*box);
    EXPECT_FALSE(view->isChecked());
    ShowActive(Form);
    QTest::mouseClick(view, Qt::LeftButton);
    QTest::mouseClick(view, Qt::LeftButton);
    // The handler sees the state after the click, so the model must be updated before it runs:
    // false becomes true, then false again.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    box->SetChecked(true);
    EXPECT_TRUE(view->isChecked());
    // SetChecked from the program reaches the screen without running the handler, so the count
    // stays at the two clicks.
    EXPECT_EQ(seen.size(), 2u);
}

// Radio buttons of one parent are one group, in the model and on the screen alike;
// the model may leave none checked, which Qt by itself would refuse.
TEST_F(QtControls, RadioButtonsOfAParentAreOneGroup) {
    int clicks = 0;
    auto* one = new TRadioButton(Form, "RadioButton1", "one", true, {10, 10, 90, 20}, [&] { ++clicks; });
    auto* two = new TRadioButton(Form, "RadioButton2", "two", false, {10, 30, 90, 20}, [&] { ++clicks; });
    auto* panel = new TPanel(Form, "Panel1", {150, 10, 120, 60});
    auto* other = new TRadioButton(*panel, "RadioButton3", "other", true, {5, 5, 90, 20});
    const auto shown = [&] {
        return std::vector<bool>{ViewOf<QRadioButton>(*one)->isChecked(), ViewOf<QRadioButton>(*two)->isChecked(),
                                 ViewOf<QRadioButton>(*other)->isChecked()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    ShowActive(Form);
    // QRadioButton takes clicks on its indicator and text, not on the empty rest of its rectangle.
    // The point (5, 10) aims at the indicator; the centre of a button 90 wide could miss.
    QTest::mouseClick(ViewOf(*two), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    // Button one loses its check through this click, but its handler must not run: both handlers
    // share the counter, and one click counts one.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CheckedIndex({one, two}), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    one->SetChecked(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    // Unchecking the checked button leaves the group empty, which CheckedIndex reports as -1.
    one->SetChecked(false);
    EXPECT_EQ(CheckedIndex({one, two}), -1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, 1);
    // With none of its own group checked, a click leaves the panel's group as it is.
    QTest::mouseClick(ViewOf(*two), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(other->Checked());
}

// What is typed is the model's text; a lesson's text is no typing.
TEST_F(QtControls, EditTypingIsTheModelsText) {
    auto* edit = new TEdit(Form, "Edit1", "2*pi", {10, 10, 80, 21});
    int exits = 0;
    edit->OnExit = [&] { ++exits; };
    auto* view = ViewOf<QLineEdit>(*edit);
    // 32767 is QLineEdit's own default, so the backend must not impose a shorter limit.
    EXPECT_EQ(view->maxLength(), 32767);
    ShowActive(Form);
    view->setFocus();
    // Focus given by setFocus() does not select the text, and the cursor stands at its end, so the
    // keys append to "2*pi" instead of replacing it.
    QTest::keyClicks(view, "+1");
    EXPECT_EQ(edit->Text(), "2*pi+1");
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "2*pi+");
    edit->SetText("cos(t)");
    EXPECT_EQ(view->text(), "cos(t)");
    EXPECT_EQ(edit->Text(), "cos(t)");
    // Neither typing nor SetText counts as leaving the field; the focus has stayed in it
    // throughout.
    EXPECT_EQ(exits, 0);
}

// A field is left when the focus goes to another control, not when its window loses
// the focus to another window or a pop-up.
TEST_F(QtControls, EditIsLeftOnlyForAnotherControl) {
    auto* edit = new TEdit(Form, "Edit1", "1", {10, 10, 80, 21});
    auto* next = new TEdit(Form, "Edit2", "2", {10, 40, 80, 21});
    std::vector<std::string> exits;
    edit->OnExit = [&] { exits.push_back(edit->Text()); };
    ShowActive(Form);
    ViewOf(*edit)->setFocus();
    QTest::keyClicks(ViewOf(*edit), "0");
    // Qt's tab order follows creation, so Tab goes from the first edit to the second. The handler
    // must already find the typed "0" in the model's text, which makes it "10".
    QTest::keyClick(ViewOf(*edit), Qt::Key_Tab);
    ASSERT_TRUE(ViewOf(*next)->hasFocus());
    EXPECT_EQ(exits, (std::vector<std::string>{"10"}));
    // The counts are running totals, so the order matters. Tab has made one exit; mouse, backtab
    // and other bring it to 2, 3 and 4, and the window and pop-up reasons must leave it at 4.
    const std::vector<std::pair<Qt::FocusReason, std::size_t>> reasons = {
        {Qt::MouseFocusReason, 2},        {Qt::BacktabFocusReason, 3}, {Qt::OtherFocusReason, 4},
        {Qt::ActiveWindowFocusReason, 4}, {Qt::PopupFocusReason, 4},
    };
    for (const auto& [reason, count] : reasons) {
        // The event is sent straight to the widget, so the reason can be chosen freely, even
        // though the real focus is already in the second edit.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(ViewOf(*edit), &out);
        EXPECT_EQ(exits.size(), count) << reason;
    }
}

TEST_F(QtControls, ComboShowsItsItemsPlaceholderAndItemHeight) {
    auto* combo = new TComboBox(Form, "ComboBox1", {"01. Asymptoty", "02  Přibližování 1"}, false, {0, 0, 393, 29});
    combo->SetPlaceholder("Další příklady:");
    auto* view = ViewOf<QComboBox>(*combo);
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->itemText(1), QString::fromUtf8("02  Přibližování 1"));
    // A QComboBox filled while it has no placeholder picks its first item by itself. The model
    // starts with nothing chosen, so the index must be -1, which is also when the placeholder is
    // shown.
    EXPECT_EQ(view->currentIndex(), -1);
    EXPECT_EQ(view->placeholderText(), QString::fromUtf8("Další příklady:"));
    EXPECT_FALSE(view->isEditable());
    // Kept to compare by address below: a height of 0 must bring back this very delegate, so it
    // has to outlive the time another height is set.
    QAbstractItemDelegate* own = view->itemDelegate();
    combo->SetItemHeight(21);
    const QStyleOptionViewItem option;
    EXPECT_EQ(view->itemDelegate()->sizeHint(option, view->model()->index(0, 0)).height(), 21);
    combo->SetItemHeight(0);
    EXPECT_EQ(view->itemDelegate(), own);
    combo->SetCurrentIndex(1);
    EXPECT_EQ(view->currentIndex(), 1);
    combo->SetCurrentIndex(-1);
    EXPECT_EQ(view->currentIndex(), -1);
}

TEST_F(QtControls, ComboChoiceRunsItsHandler) {
    std::vector<int> chosen;
    TComboBox* combo = nullptr;
    combo = new TComboBox(Form, "ComboBox1", {"a", "b", "c"}, false, {0, 0, 100, 24},
                          [&] { chosen.push_back(combo->CurrentIndex()); });
    ShowActive(Form);
    ViewOf(*combo)->setFocus();
    // From no choice (-1) the first Down goes to item 0 and the second to item 1. The list need
    // not be open, and the handler must read the new index each time.
    QTest::keyClick(ViewOf(*combo), Qt::Key_Down);
    QTest::keyClick(ViewOf(*combo), Qt::Key_Down);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
    EXPECT_EQ(combo->CurrentText(), "b");
    // A choice made by the program is not the user's, so the handler stays at two calls.
    combo->SetCurrentIndex(2);
    EXPECT_EQ(chosen.size(), 2u);
}

// The typed text is the box's text; it is never added to the list.
TEST_F(QtControls, EditableComboTypingIsTheModelsText) {
    std::vector<std::string> texts;
    TComboBox* combo = nullptr;
    combo = new TComboBox(Form, "ComboBox1", {"sin", "cos"}, true, {0, 0, 100, 24},
                          [&] { texts.push_back(combo->CurrentText()); });
    auto* view = ViewOf<QComboBox>(*combo);
    ASSERT_TRUE(view->isEditable());
    ShowActive(Form);
    view->setFocus();
    // An editable combo passes its keys on to its line edit. Neither "sin" nor "cos" begins with
    // "t", so completion adds nothing and the handler sees "t", then "tg".
    QTest::keyClicks(view, "tg");
    // By default QComboBox adds the typed text to its list on Return. The count must stay 2, and
    // Return must not run the handler again.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(texts, (std::vector<std::string>{"t", "tg"}));
    EXPECT_EQ(view->count(), 2);
    combo->SetCurrentIndex(1);
    EXPECT_EQ(view->currentText(), "cos");
    combo->SetEditText("exp");
    EXPECT_EQ(view->currentText(), "exp");
    // Choosing an item and setting the text from the program both change what is shown, but
    // neither runs the handler.
    EXPECT_EQ(texts.size(), 2u);
}

}  // namespace
