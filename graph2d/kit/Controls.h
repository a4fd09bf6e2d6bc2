#pragma once
// The controls of the forms, each at the client position and size its form gives,
// relative to its parent (the window or a panel), named as the form names it so that
// tests find it. A control takes its parent's font unless it is given its own.
// Handlers run behind the handler boundary.

#include "graph2d/platform/Platform.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace graph2d {

using THandler = std::function<void()>;

// A control's place inside its parent's client area; a size of 0 lets it take its
// natural size (labels).
struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A face name of the forms, its pixel height and style.
struct TFontFace {
    const char* Face = "MS Sans Serif";
    int PixelHeight = 11;
    bool Italic = false;
    bool Bold = false;
};

void SetControlFont(QWidget& control, const TFontFace& font);

// Edit fields, check boxes, radio buttons, combo boxes and colour indicators hold the
// state a lesson keeps; they carry this property, so a lesson finds them by their names.
inline constexpr const char* StateProperty = "graph2dState";
bool HoldsState(const QWidget& control);

// A single-line edit field; OnExit runs when the field loses the focus.
class TEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::string Text() const { return text().toStdString(); }
    THandler OnExit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A small image painted with one colour as a filled rectangle; clickable where a
// handler is given.
class TColorIndicator : public QWidget {
public:
    explicit TColorIndicator(QWidget* parent);
    // Pen and brush take the colour; the rectangle covers the whole image.
    void Fill(TColor c);
    TColor Color() const { return color_; }
    const TBitmap24& Bitmap() const { return bitmap_; }
    THandler OnClick;
    // Where a colour set on the indicator (by the colour dialog or a lesson) goes besides it.
    std::function<void(TColor)> OnSet;
    // Shows target's colour now and writes every colour set later into target.
    void Bind(TColor& target);
    void Set(TColor c) {
        Fill(c);
        if (OnSet) OnSet(c);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TBitmap24 bitmap_;
    TCanvas canvas_{bitmap_};
    TColor color_ = White;
    bool filled_ = false;  // a colour was given: a later resize keeps it
};

// The colour dialog of a form: it opens on the colour last chosen in it (black at
// first), not on the drawing colour, and remembers a choice only when it is confirmed.
class TColorDialog {
public:
    // A confirmed colour is set on the indicator, which passes it on to its target; a
    // cancelled dialog changes nothing.
    void Choose(QWidget* parent, TColorIndicator& indicator);
    TColor Color = Black;
};

// A combo box; list-only or editable. OnChange runs when the user chooses an item or
// edits the text.
class TComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    THandler OnChange;
};

// A button says what its handler does (Platform.h): only drawing presses are bounded.
QPushButton* AddButton(QWidget& parent, const char* name, const QString& caption, TPlace place, THandlerKind kind,
                       THandler onClick);
TEdit* AddEdit(QWidget& parent, const char* name, const QString& text, TPlace place);
QLabel* AddLabel(QWidget& parent, const char* name, const QString& text, TPlace place);
QCheckBox* AddCheckBox(QWidget& parent, const char* name, const QString& caption, bool checked, TPlace place,
                       THandler onClick = nullptr);
// Radio buttons with the same parent form one group: exactly one of them is checked.
QRadioButton* AddRadioButton(QWidget& parent, const char* name, const QString& caption, bool checked, TPlace place,
                             THandler onClick = nullptr);
// A raised panel that holds controls.
QFrame* AddPanel(QWidget& parent, const char* name, TPlace place);
TComboBox* AddComboBox(QWidget& parent, const char* name, const QStringList& items, bool editable, TPlace place,
                       THandler onChange = nullptr);
TColorIndicator* AddColorIndicator(QWidget& parent, const char* name, TPlace place, THandler onClick = nullptr);

// The index of the checked one among radio buttons, -1 when none is.
int CheckedIndex(std::initializer_list<const QRadioButton*> group);

}  // namespace graph2d
