/*
 * Builds the controls of a form and connects them to its handlers. Each Add function creates a
 * widget owned by its parent, names it and places it; the kinds whose state a lesson keeps are
 * also marked with StateProperty, which HoldsState reads back. User actions reach the handlers
 * through Bind or RunHandler. A colour indicator draws its colour into its own bitmap, and
 * painting only copies that bitmap to the screen.
 */
#include "graph2d/kit/Controls.h"

#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/raster/FontMap.h"

#include <QMouseEvent>
#include <QPainter>

namespace graph2d {
namespace {

// A fixed size needs both width and height above 0. With {10, 20, 0, 0}, or with only one of the
// two given, the control takes its natural size and is then moved to its corner.
template <class TControl>
TControl* Place(TControl* control, const char* name, TPlace place) {
    control->setObjectName(name);
    if (place.Width > 0 && place.Height > 0) {
        control->setGeometry(place.Left, place.Top, place.Width, place.Height);
    } else {
        control->adjustSize();
        control->move(place.Left, place.Top);
    }
    return control;
}

// A control that skips this step is left out when a lesson collects its controls.
template <class TControl>
TControl* Register(TControl* control) {
    control->setProperty(StateProperty, true);
    return control;
}

// Check boxes and radio buttons: placed, set, and bound to their click.
template <class TButton>
TButton* AddCheckable(TButton* button, const char* name, bool checked, TPlace place, THandler onClick) {
    Register(Place(button, name, place));
    // setChecked does not emit clicked, so neither this first state nor a lesson set later runs
    // onClick.
    button->setChecked(checked);
    if (onClick) Bind(button, &TButton::clicked, std::move(onClick));
    return button;
}

}  // namespace

// A control without the property gives an invalid QVariant, which reads as false.
bool HoldsState(const QWidget& control) { return control.property(StateProperty).toBool(); }

void SetControlFont(QWidget& control, const TFontFace& face) {
    QFont font = FaceFont(face.Face, face.PixelHeight);
    font.setItalic(face.Italic);
    font.setBold(face.Bold);
    font.setStyleStrategy(QFont::PreferDefault);  // controls may be smooth; only the plot is exact
    control.setFont(font);
}

// A field is left when the focus moves to another control; the window losing the
// focus to another window or a dialog leaves the field where it is.
void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // A popup, such as the field's own context menu, takes the focus only for a while and does not
    // count as leaving either.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (OnExit) RunHandler(OnExit);
}

// Qt no longer clears the background before a paint, so paintEvent must cover the whole widget
// itself.
TColorIndicator::TColorIndicator(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Changes only what is shown and does not call OnSet; Set is the way to pass the colour on as
// well.
void TColorIndicator::Fill(TColor c) {
    color_ = c;
    filled_ = true;
    canvas_.PenColor = c;
    canvas_.BrushColor = c;
    canvas_.Rectangle(0, 0, bitmap_.Width(), bitmap_.Height());
    update();
}

// The handler keeps a reference, so target must live as long as the indicator can be set. A second
// Bind replaces the first target; using Fill here keeps the old one from being written.
void TColorIndicator::Bind(TColor& target) {
    Fill(target);
    OnSet = [&target](TColor c) { target = c; };
}

void TColorIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Covers the whole widget even while the bitmap is still null.
    painter.fillRect(rect(), palette().window());
    if (!bitmap_.Image().isNull()) painter.drawImage(0, 0, bitmap_.Image());
}

// The picture keeps the image's size; it starts in the window's colour. A hidden
// control gets its size when first shown, so a colour filled before that is kept.
void TColorIndicator::resizeEvent(QResizeEvent*) {
    // The rectangle is drawn anew after every size change. Only the canvas colours are set here;
    // color_ stays as it was.
    bitmap_.SetSize(width(), height());
    const QColor back = palette().window().color();
    canvas_.PenColor = canvas_.BrushColor =
        filled_ ? color_
                : TColor{static_cast<std::uint8_t>(back.red()), static_cast<std::uint8_t>(back.green()),
                         static_cast<std::uint8_t>(back.blue())};
    canvas_.Rectangle(0, 0, width(), height());
}

void TColorIndicator::mouseReleaseEvent(QMouseEvent* event) {
    // The button must come up inside the control, so dragging away before the release cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        RunHandler(OnClick);
}

void TColorDialog::Choose(QWidget* parent, TColorIndicator& indicator) {
    const std::optional<TColor> chosen = App().ChooseColor(parent, Color);
    if (!chosen) return;
    Color = *chosen;
    // Set, not Fill, so that a bound target receives the colour too.
    indicator.Set(*chosen);
}

QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption, TPlace place, THandlerKind kind,
                       THandler onClick) {
    auto* button = Place(new QPushButton(caption, &parent), name, place);
    Bind(button, &QPushButton::clicked, std::move(onClick), kind);
    return button;
}

// OnExit starts empty; the caller assigns it on the returned field.
TEdit* AddEdit(QWidget& parent, const char* name, const QString& text, TPlace place) {
    return Register(Place(new TEdit(text, &parent), name, place));
}

QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, TPlace place) {
    return Place(new QLabel(text, &parent), name, place);
}

QCheckBox* AddCheckBox(QWidget& parent, const char* name, const QString& caption, bool checked, TPlace place,
                       THandler onClick) {
    return AddCheckable(new QCheckBox(caption, &parent), name, checked, place, std::move(onClick));
}

// Checking a button unchecks the others of the same parent, so if several are added as checked,
// the last one wins.
QRadioButton* AddRadioButton(QWidget& parent, const char* name, const QString& caption, bool checked, TPlace place,
                             THandler onClick) {
    return AddCheckable(new QRadioButton(caption, &parent), name, checked, place, std::move(onClick));
}

QFrame* AddPanel(QWidget& parent, const char* name, TPlace place) {
    auto* panel = Place(new QFrame(&parent), name, place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

TComboBox* AddComboBox(QWidget& parent, const char* name, const QStringList& items, bool editable, TPlace place,
                       THandler onChange) {
    auto* box = Register(Place(new TComboBox(&parent), name, place));
    box->setEditable(editable);
    box->addItems(items);
    // QComboBox selects the first item added to an empty box; this takes the choice back, so the
    // box starts with none.
    box->setCurrentIndex(-1);
    box->OnChange = std::move(onChange);
    // activated comes only from the user, not from setCurrentIndex, so setting the box from code
    // does not run OnChange. The handler is looked up at each call and may be replaced later.
    QObject::connect(box, &QComboBox::activated, box, [box] {
        if (box->OnChange) RunHandler(box->OnChange);
    });
    // lineEdit() is null unless the box is editable. textEdited, too, is silent when code sets the
    // text.
    if (editable) {
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] {
            if (box->OnChange) RunHandler(box->OnChange);
        });
    }
    return box;
}

TColorIndicator* AddColorIndicator(QWidget& parent, const char* name, TPlace place, THandler onClick) {
    auto* indicator = Register(Place(new TColorIndicator(&parent), name, place));
    indicator->OnClick = std::move(onClick);
    return indicator;
}

// Counts in the order of the list, not of creation: with the third button checked the answer is 2.
int CheckedIndex(std::initializer_list<const QRadioButton*> group) {
    int i = 0;
    for (const QRadioButton* radio : group) {
        if (radio->isChecked()) return i;
        ++i;
    }
    return -1;
}

}  // namespace graph2d
