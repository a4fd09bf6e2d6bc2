// A window: a top-level widget placed as its form is designed, or the tool tip of a
// readout, a label of its own.
#include "graph2d/platform/qt/QtPeers.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QShortcut>
#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace graph2d {
namespace {

class TQtWindowPeer;

// What the window manager and the user do to a window goes to its peer.
template <class TBase>
class TWindowWidget : public TBase {
public:
    template <class... TArgs>
    explicit TWindowWidget(TQtWindowPeer& peer, TArgs&&... args) : TBase(std::forward<TArgs>(args)...), peer_(peer) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TQtWindowPeer& peer_;
};

class TQtWindowPeer : public TQtPeer {
public:
    explicit TQtWindowPeer(TWindow& window) : TQtPeer(window), window_(window) { Own(MakeWidget()); }
    void Closed() { window_.Closed(); }
    void Placed() {
        if (!Applying()) ReportPlace();
    }

protected:
    void Apply(TAspect aspect) override;

private:
    bool ToolTip() const { return window_.Style() == TWindow::TStyle::ToolTip; }
    QWidget* MakeWidget();
    void ApplyStyle();
    void ApplyText();
    void ApplyBackground();
    void ApplyNaturalSize();
    void ApplyShortcuts();
    void Rebuild();
    TWindow& window_;
    std::vector<QShortcut*> shortcuts_;  // children of the widget
};

template <class TBase>
void TWindowWidget<TBase>::closeEvent(QCloseEvent* event) {
    event->accept();
    peer_.Closed();
}

template <class TBase>
void TWindowWidget<TBase>::moveEvent(QMoveEvent* event) {
    TBase::moveEvent(event);
    peer_.Placed();
}

template <class TBase>
void TWindowWidget<TBase>::resizeEvent(QResizeEvent* event) {
    TBase::resizeEvent(event);
    peer_.Placed();
}

// A tool tip's kind of window: no frame, no focus, above the others, placed exactly,
// its text in a plain box with the tool-tip colours.
QWidget* TQtWindowPeer::MakeWidget() {
    if (!ToolTip()) return new TWindowWidget<QWidget>(*this);
    auto* label = new TWindowWidget<QLabel>(*this, nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setContentsMargins(3, 1, 3, 1);
    return label;
}

void TQtWindowPeer::Apply(TAspect aspect) {
    switch (aspect) {
        case TAspect::Style:
            return ApplyStyle();
        case TAspect::Text:
            return ApplyText();
        case TAspect::Background:
            return ApplyBackground();
        case TAspect::NaturalSize:
            return ApplyNaturalSize();
        case TAspect::Shortcuts:
            return ApplyShortcuts();
        default:
            return TQtPeer::Apply(aspect);
    }
}

// A change of the frame makes the window anew, so it is hidden by it; it is set before
// the window is first shown.
void TQtWindowPeer::ApplyStyle() {
    if (ToolTip() != (qobject_cast<QLabel*>(Widget()) != nullptr)) return Rebuild();
    if (ToolTip()) return;
    QWidget& w = *Widget();
    const bool frameless = window_.Style() == TWindow::TStyle::Frameless;
    if (w.windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) return;
    const bool shown = w.isVisible();
    w.setWindowFlags(frameless ? w.windowFlags() | Qt::FramelessWindowHint
                               : w.windowFlags() & ~Qt::WindowFlags(Qt::FramelessWindowHint));
    if (shown) w.show();
}

void TQtWindowPeer::ApplyText() {
    if (auto* label = qobject_cast<QLabel*>(Widget()))
        label->setText(QtText(window_.Caption()));
    else
        Widget()->setWindowTitle(QtText(window_.Caption()));
}

// Without a colour of its own a window keeps the desktop's, as Qt fills it.
void TQtWindowPeer::ApplyBackground() {
    QWidget& w = *Widget();
    if (const std::optional<TColor>& colour = window_.Background()) {
        w.setAutoFillBackground(true);
        QPalette pal = w.palette();
        pal.setColor(QPalette::Window, QtColor(*colour));
        w.setPalette(pal);
    } else if (w.testAttribute(Qt::WA_SetPalette)) {
        w.setPalette(QPalette());
        w.setAutoFillBackground(ToolTip());
    }
}

void TQtWindowPeer::ApplyNaturalSize() {
    if (!ToolTip()) return;
    Widget()->resize(Widget()->sizeHint());
    ReportPlace();
}

// One chord for each letter: the first shortcut of a letter is the window's.
void TQtWindowPeer::ApplyShortcuts() {
    for (QShortcut* shortcut : shortcuts_) delete shortcut;
    shortcuts_.clear();
    std::vector<char> letters;
    for (const TShortcut& s : window_.Shortcuts()) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s.Letter)));
        if (std::find(letters.begin(), letters.end(), letter) != letters.end()) continue;
        letters.push_back(letter);
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(letter)), Widget());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut,
                         [this, letter = s.Letter] { window_.ShortcutPressed(letter); });
        shortcuts_.push_back(shortcut);
    }
}

// From a plain window to a tool tip or back: a widget of the other class takes over the
// children, and every aspect is applied to it again.
void TQtWindowPeer::Rebuild() {
    QWidget* old = Widget();
    QWidget* widget = MakeWidget();
    widget->setObjectName(old->objectName());
    const QObjectList children = old->children();
    for (QObject* child : children) {
        if (auto* control = qobject_cast<QWidget*>(child)) {
            const bool hidden = control->isHidden();
            control->setParent(widget);
            control->setHidden(hidden);
        }
    }
    shortcuts_.clear();  // they go with the old widget
    Own(widget);
    delete old;
    for (TAspect aspect : {TAspect::Style, TAspect::Geometry, TAspect::Font, TAspect::Text, TAspect::Background,
                           TAspect::Shortcuts, TAspect::Visible})
        Apply(aspect);
}

}  // namespace

std::unique_ptr<TQtPeer> MakeWindowPeer(TWindow& window) { return std::make_unique<TQtWindowPeer>(window); }

}  // namespace graph2d
