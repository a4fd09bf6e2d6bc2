// The controls of the forms, each the Qt widget the forms have always had, set as the
// model says.
#include "graph2d/platform/qt/QtPeers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyledItemDelegate>

namespace graph2d {
namespace {

// A panel or a group: a widget that only holds others.
class TPlainPeer : public TQtPeer {
public:
    TPlainPeer(TWidget& model, QWidget* widget) : TQtPeer(model) { Own(widget); }
};

QWidget* RaisedPanel(QWidget& parent) {
    auto* panel = new QFrame(&parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

template <class TModel, class TView>
class TControlPeer : public TQtPeer {
protected:
    TControlPeer(TModel& model, TView* view) : TQtPeer(model), model_(model), view_(view) { Own(view); }
    TModel& model_;
    TView* view_;  // owned as the peer's widget
};

class TButtonPeer : public TControlPeer<TButton, QPushButton> {
public:
    TButtonPeer(TButton& button, QWidget& parent)
        : TControlPeer(button, new QPushButton(QtText(button.Caption()), &parent)) {
        QObject::connect(view_, &QPushButton::clicked, view_, [this] { model_.Click(); });
    }

protected:
    void Apply(TAspect aspect) override {
        if (aspect != TAspect::Text) return TQtPeer::Apply(aspect);
        view_->setText(QtText(model_.Caption()));
    }
};

// A field is left when the focus moves to another control; the window losing the
// focus to another window or a dialog leaves the field where it is.
class TLineEdit : public QLineEdit {
public:
    TLineEdit(TEdit& model, QWidget& parent) : QLineEdit(QtText(model.Text()), &parent), model_(model) {}

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
        model_.Left();
    }

private:
    TEdit& model_;
};

class TEditPeer : public TControlPeer<TEdit, QLineEdit> {
public:
    TEditPeer(TEdit& edit, QWidget& parent) : TControlPeer(edit, new TLineEdit(edit, parent)) {
        view_->setMaxLength(edit.MaxLength);
        QObject::connect(view_, &QLineEdit::textEdited, view_,
                         [this](const QString& text) { model_.Typed(text.toStdString()); });
    }

protected:
    void Apply(TAspect aspect) override {
        if (aspect != TAspect::Text) return TQtPeer::Apply(aspect);
        view_->setText(QtText(model_.Text()));
    }
};

Qt::Alignment QtAlignment(TAlign align) {
    switch (align) {
        case TAlign::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case TAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TAlign::Center:
            return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

class TLabelPeer : public TControlPeer<TLabel, QLabel> {
public:
    TLabelPeer(TLabel& label, QWidget& parent) : TControlPeer(label, new QLabel(QtText(label.Text()), &parent)) {
        view_->setAlignment(QtAlignment(label.Align()));
    }

protected:
    void Apply(TAspect aspect) override {
        if (aspect == TAspect::Text) return view_->setText(QtText(model_.Text()));
        if (aspect == TAspect::NaturalSize) return TakeNaturalSize();
        if (aspect == TAspect::Geometry && model_.Overhangs()) return PlaceWithRoom();
        TQtPeer::Apply(aspect);
    }
    void Started() override {
        if (model_.AutoSize()) TakeNaturalSize();
    }

private:
    void TakeNaturalSize() {
        view_->adjustSize();
        ReportPlace();
    }
    // The widget is larger than the place by a margin on every side and lays the text
    // out in the place inside it, so the glyphs' overhang is not cut at the place's edge.
    void PlaceWithRoom() {
        constexpr int Room = 8;
        const TRect r = model_.Geometry();
        view_->setContentsMargins(Room, Room, Room, Room);
        view_->setGeometry(r.Left - Room, r.Top - Room, std::max(r.Width, 0) + 2 * Room,
                           std::max(r.Height, 0) + 2 * Room);
    }
};

void ShowChecks(TWindow& window) {
    for (TWidget* w : window.Descendants())
        if (w->Kind() == TWidgetKind::CheckBox || w->Kind() == TWidgetKind::RadioButton)
            if (w->Peer()) w->Peer()->Update(TAspect::Checked);
}

template <class TView>
class TCheckablePeer : public TControlPeer<TCheckable, TView> {
public:
    TCheckablePeer(TCheckable& model, QWidget& parent)
        : TControlPeer<TCheckable, TView>(model, new TView(QtText(model.Caption()), &parent)) {
        QObject::connect(this->view_, &TView::clicked, this->view_, [this] { Clicked(); });
    }

protected:
    void Apply(TAspect aspect) override {
        if (aspect == TAspect::Checked) return ApplyChecked();
        if (aspect == TAspect::Text) return this->view_->setText(QtText(this->model_.Caption()));
        TQtPeer::Apply(aspect);
    }

private:
    // The model's groups are the radio buttons of one parent. Qt's groups reach into
    // nested panels too and never leave all unchecked, so Qt does not group what the
    // model sets; after a click every check of the window is shown as the model has it.
    void ApplyChecked() {
        TView& view = *this->view_;
        const bool checked = this->model_.Checked();
        if (view.isChecked() == checked) return;
        const QSignalBlocker blocker(view);
        const bool exclusive = view.autoExclusive();
        view.setAutoExclusive(false);
        view.setChecked(checked);
        view.setAutoExclusive(exclusive);
    }
    void Clicked() {
        const QPointer<QWidget> alive = this->view_;
        TWindow& window = this->model_.Window();
        this->model_.Click();
        if (alive) ShowChecks(window);
    }
};

// Every item of the list as high as the form wants it, whatever the style would give.
class TFixedHeightItems : public QStyledItemDelegate {
public:
    TFixedHeightItems(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    int Height() const { return height_; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

class TComboPeer : public TControlPeer<TComboBox, QComboBox> {
public:
    TComboPeer(TComboBox& combo, QWidget& parent);

protected:
    void Apply(TAspect aspect) override;

private:
    void ApplyItems();
    void ApplyItemHeight();
    void ApplyCurrent();
    QAbstractItemDelegate* ownDelegate_;  // the box's own, for items of the style's height
};

QStringList QtItems(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << QtText(item);
    return list;
}

// An editable box keeps its list as the model has it: the text typed is never added.
TComboPeer::TComboPeer(TComboBox& combo, QWidget& parent) : TControlPeer(combo, new QComboBox(&parent)) {
    view_->setEditable(combo.Editable());
    view_->addItems(QtItems(combo.Items()));
    view_->setCurrentIndex(-1);
    ownDelegate_ = view_->itemDelegate();
    QObject::connect(view_, &QComboBox::activated, view_, [this](int index) { model_.Chosen(index); });
    if (!combo.Editable()) return;
    view_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(view_->lineEdit(), &QLineEdit::textEdited, view_,
                     [this](const QString& text) { model_.Typed(text.toStdString()); });
}

void TComboPeer::Apply(TAspect aspect) {
    if (aspect == TAspect::Items) return ApplyItems();
    if (aspect == TAspect::Current) return ApplyCurrent();
    TQtPeer::Apply(aspect);
}

void TComboPeer::ApplyItems() {
    const QSignalBlocker blocker(view_);
    const QStringList items = QtItems(model_.Items());
    QStringList shown;
    for (int i = 0; i < view_->count(); ++i) shown << view_->itemText(i);
    if (shown != items) {
        view_->clear();
        view_->addItems(items);
        ApplyCurrent();
    }
    if (view_->placeholderText() != QtText(model_.Placeholder()))
        view_->setPlaceholderText(QtText(model_.Placeholder()));
    ApplyItemHeight();
}

void TComboPeer::ApplyItemHeight() {
    QAbstractItemDelegate* delegate = view_->itemDelegate();
    const auto* fixed = dynamic_cast<const TFixedHeightItems*>(delegate);
    const int height = model_.ItemHeight();
    if ((fixed ? fixed->Height() : 0) == height) return;
    view_->setItemDelegate(height > 0 ? new TFixedHeightItems(height, view_) : ownDelegate_);
    if (fixed) delete delegate;
}

void TComboPeer::ApplyCurrent() {
    const QSignalBlocker blocker(view_);
    if (view_->currentIndex() != model_.CurrentIndex()) view_->setCurrentIndex(model_.CurrentIndex());
    if (model_.Editable() && view_->currentText() != QtText(model_.CurrentText()))
        view_->setEditText(QtText(model_.CurrentText()));
}

}  // namespace

std::unique_ptr<TQtPeer> MakeControlPeer(TWidget& control, QWidget& parent) {
    switch (control.Kind()) {
        case TWidgetKind::Panel:
            return std::make_unique<TPlainPeer>(control, RaisedPanel(parent));
        case TWidgetKind::Group:
            return std::make_unique<TPlainPeer>(control, new QWidget(&parent));
        case TWidgetKind::Button:
            return std::make_unique<TButtonPeer>(static_cast<TButton&>(control), parent);
        case TWidgetKind::Edit:
            return std::make_unique<TEditPeer>(static_cast<TEdit&>(control), parent);
        case TWidgetKind::Label:
            return std::make_unique<TLabelPeer>(static_cast<TLabel&>(control), parent);
        case TWidgetKind::CheckBox:
            return std::make_unique<TCheckablePeer<QCheckBox>>(static_cast<TCheckable&>(control), parent);
        case TWidgetKind::RadioButton:
            return std::make_unique<TCheckablePeer<QRadioButton>>(static_cast<TCheckable&>(control), parent);
        case TWidgetKind::ComboBox:
            return std::make_unique<TComboPeer>(static_cast<TComboBox&>(control), parent);
        default:
            return nullptr;
    }
}

}  // namespace graph2d
