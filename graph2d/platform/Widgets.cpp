/*
 * Keeps the state of windows and controls and carries changes between the program and the peers. A
 * setter stores the new value and then calls Changed, since the peer reads the state back from its
 * widget. Input members such as Click, Typed and Placed take what the user did, and most handlers
 * they raise go through RunHandler. Constructors set the place and starting state before Attach,
 * so for controls the peer finds them ready.
 */
#include "graph2d/platform/Widgets.h"

#include "graph2d/platform/Platform.h"

#include <algorithm>
#include <utility>

namespace graph2d {
namespace {

// Built on first use, so it exists before the first window registers, whatever the order of static
// initialisation.
std::vector<TWindow*>& LiveWindows() {
    static std::vector<TWindow*> windows;
    return windows;
}

}  // namespace

// A control is made as a child of its parent, which then owns it; a window by itself.
TWidget::TWidget(TWidgetKind kind, TWidget* parent, std::string name)
    : kind_(kind), name_(std::move(name)), parent_(parent), visible_(kind != TWidgetKind::Window) {
    // The parent's unique_ptr owns this object from here on, so a control must be made with new
    // and held elsewhere only by plain pointer.
    if (parent_) parent_->children_.emplace_back(this);
}

// The children and their peers go first: a toolkit deletes a parent's children with it,
// so a child's peer must be gone before the parent's.
TWidget::~TWidget() {
    // The derived part of this widget is already gone; with the links cut first, a child being
    // destroyed cannot climb into it, as Font would.
    for (auto& child : children_) child->parent_ = nullptr;
    while (!children_.empty()) children_.pop_back();
    peer_.reset();
}

void TWidget::Attach() {
    // Only constructors call this, so a widget made before SetPlatform stays without a peer, and
    // so does everything made below it. Changed then does nothing, while the state is still kept.
    if (!HasPlatform() || (parent_ && !parent_->peer_)) return;
    peer_ = App().Attach(*this);
}

TWidget* TWidget::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        // Names may repeat: where a panel holding "x" was made before a sibling "x", the one
        // inside the panel is found first.
        if (child->name_ == name) return child.get();
        if (TWidget* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

std::vector<TWidget*> TWidget::Descendants() const {
    std::vector<TWidget*> all;
    for (const auto& child : children_) {
        all.push_back(child.get());
        const std::vector<TWidget*> below = child->Descendants();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

TWindow& TWidget::Window() {
    TWidget* w = this;
    while (w->parent_) w = w->parent_;
    // The cast holds because only TWindow passes a null parent; every control takes its parent by
    // reference.
    return static_cast<TWindow&>(*w);
}

void TWidget::SetGeometry(const TRect& r) {
    if (r == geometry_) return;
    // Stored before the peer is told, so a toolkit that answers by calling Placed with the same
    // rectangle finds nothing new and the exchange ends.
    geometry_ = r;
    Changed(TAspect::Geometry);
    GeometryChanged();
}

void TWidget::Placed(const TRect& r) {
    if (r == geometry_) return;
    geometry_ = r;
    GeometryChanged();
}

TFontFace TWidget::Font() const {
    for (const TWidget* w = this; w; w = w->parent_)
        if (w->font_) return *w->font_;
    return {};
}

void TWidget::SetFont(const TFontFace& font) {
    font_ = font;
    Changed(TAspect::Font);
}

void TWidget::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(TAspect::Visible);
    VisibilityChanged();
}

TWindow::TWindow(std::string name, TStyle style)
    : TWidget(TWidgetKind::Window, nullptr, std::move(name)), style_(style) {
    LiveWindows().push_back(this);
    Attach();
}

// Runs before the base destructor, so All no longer lists the window while its children and peer
// go.
TWindow::~TWindow() { std::erase(LiveWindows(), this); }

const std::vector<TWindow*>& TWindow::All() { return LiveWindows(); }

void TWindow::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TAspect::Text);
}

void TWindow::SetBackground(std::optional<TColor> colour) {
    background_ = colour;
    Changed(TAspect::Background);
}

void TWindow::SetStyle(TStyle style) {
    style_ = style;
    Changed(TAspect::Style);
}

void TWindow::PlaceOuter(int left, int top, int outerWidth, int outerHeight) {
    // The style decides the sum, so it must be set first: an outer 408 by 327 gives a client area
    // of 400 by 300 when framed, and stays 408 by 327 otherwise.
    if (Frameless())
        SetGeometry({left, top, outerWidth, outerHeight});
    else
        SetGeometry({left, top, outerWidth - FrameWidth, outerHeight - FrameHeight});
}

TRect TWindow::DesignedOuterRect() const {
    const TRect& g = Geometry();
    if (Frameless()) return g;
    return {g.Left, g.Top, g.Width + FrameWidth, g.Height + FrameHeight};
}

void TWindow::AddShortcut(char letter, THandler handler, THandlerKind kind) {
    shortcuts_.push_back({letter, std::move(handler), kind});
    Changed(TAspect::Shortcuts);
}

void TWindow::Closed() {
    if (Visible()) Hide();
    // Called directly, because RunHandler would raise the depth: an OnClose that calls
    // MainWindowClosed would then see a running handler even when idle, and end with Finish
    // instead of Quit.
    if (OnClose) OnClose();
}

void TWindow::ShortcutPressed(char letter) {
    // The first shortcut added for a letter wins, and the letter must match exactly, case
    // included.
    for (const TShortcut& s : shortcuts_)
        if (s.Letter == letter) return RunHandler(s.Handler, s.Kind);
}

TPanel::TPanel(TWidget& parent, std::string name, const TRect& place)
    : TWidget(TWidgetKind::Panel, &parent, std::move(name)) {
    SetGeometry(place);
    Attach();
}

TGroup::TGroup(TWidget& parent, std::string name, const TRect& place)
    : TWidget(TWidgetKind::Group, &parent, std::move(name)) {
    SetGeometry(place);
    Attach();
}

TButton::TButton(TWidget& parent, std::string name, std::string caption, const TRect& place, THandlerKind kind,
                 THandler onClick)
    : TWidget(TWidgetKind::Button, &parent, std::move(name)),
      OnClick(std::move(onClick)),
      caption_(std::move(caption)),
      kind_(kind) {
    SetGeometry(place);
    Attach();
}

void TButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(TAspect::Text);
}

// This kind_ is the button's own THandlerKind, not the base's widget kind. With 32 handlers
// running a Draws press is dropped, while Stops and Ends still pass until 40.
void TButton::Click() { RunHandler(OnClick, kind_); }

TEdit::TEdit(TWidget& parent, std::string name, std::string text, const TRect& place)
    : TWidget(TWidgetKind::Edit, &parent, std::move(name)), text_(std::move(text)) {
    HoldsState = true;
    SetGeometry(place);
    Attach();
}

void TEdit::SetText(std::string text) {
    text_ = std::move(text);
    Changed(TAspect::Text);
}

// The field already shows this text, so the peer is not told; no handler runs until Left.
void TEdit::Typed(std::string text) { text_ = std::move(text); }

void TEdit::Left() { RunHandler(OnExit); }

// One side of 0 or less is enough for AutoSize, so 120 by 0 counts too. It is fixed here: a later
// Resize does not change it.
TLabel::TLabel(TWidget& parent, std::string name, std::string text, const TRect& place, TAlign align)
    : TWidget(TWidgetKind::Label, &parent, std::move(name)),
      text_(std::move(text)),
      align_(align),
      autoSize_(place.Width <= 0 || place.Height <= 0) {
    SetGeometry(place);
    Attach();
}

void TLabel::SetText(std::string text) {
    text_ = std::move(text);
    Changed(TAspect::Text);
}

TCheckable::TCheckable(TWidgetKind kind, TWidget& parent, std::string name, std::string caption, bool checked,
                       const TRect& place, THandler onClick)
    : TWidget(kind, &parent, std::move(name)), OnClick(std::move(onClick)), caption_(std::move(caption)) {
    HoldsState = true;
    SetGeometry(place);
    // Set here and not in the initialisers, so that a radio button made checked also unchecks the
    // siblings made before it, whose peers are then told.
    SetChecked(checked);
}

void TCheckable::SetChecked(bool checked) {
    // The group is the parent's direct children only, so radio buttons in two panels are
    // independent. The others are cleared before this one is set, so no peer is told of a second
    // checked button; their OnClick does not run.
    if (Kind() == TWidgetKind::RadioButton && checked && Parent()) {
        for (const auto& sibling : Parent()->Children()) {
            if (sibling.get() == this || sibling->Kind() != TWidgetKind::RadioButton) continue;
            auto& radio = static_cast<TCheckable&>(*sibling);
            if (radio.checked_) {
                radio.checked_ = false;
                radio.Changed(TAspect::Checked);
            }
        }
    }
    if (checked == checked_) return;
    checked_ = checked;
    Changed(TAspect::Checked);
}

void TCheckable::Click() {
    // Pressing a radio button that is already checked changes nothing, but OnClick still runs.
    SetChecked(Kind() == TWidgetKind::RadioButton ? true : !checked_);
    RunHandler(OnClick);
}

TCheckBox::TCheckBox(TWidget& parent, std::string name, std::string caption, bool checked, const TRect& place,
                     THandler onClick)
    : TCheckable(TWidgetKind::CheckBox, parent, std::move(name), std::move(caption), checked, place,
                 std::move(onClick)) {
    Attach();
}

TRadioButton::TRadioButton(TWidget& parent, std::string name, std::string caption, bool checked, const TRect& place,
                           THandler onClick)
    : TCheckable(TWidgetKind::RadioButton, parent, std::move(name), std::move(caption), checked, place,
                 std::move(onClick)) {
    Attach();
}

TComboBox::TComboBox(TWidget& parent, std::string name, std::vector<std::string> items, bool editable,
                     const TRect& place, THandler onChange)
    : TWidget(TWidgetKind::ComboBox, &parent, std::move(name)),
      OnChange(std::move(onChange)),
      items_(std::move(items)),
      editable_(editable) {
    HoldsState = true;
    SetGeometry(place);
    Attach();
}

void TComboBox::SetCurrentIndex(int index) {
    // An index outside the list means no choice: with 3 items, 3 becomes -1, and an editable box
    // loses its text. OnChange is left to the user's input.
    current_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    if (editable_) editText_ = current_ >= 0 ? items_[current_] : std::string();
    Changed(TAspect::Current);
}

std::string TComboBox::CurrentText() const {
    if (editable_) return editText_;
    return current_ >= 0 ? items_[current_] : std::string();
}

void TComboBox::SetEditText(std::string text) {
    editText_ = std::move(text);
    Changed(TAspect::Current);
}

void TComboBox::SetPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    Changed(TAspect::Items);
}

void TComboBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    Changed(TAspect::Items);
}

void TComboBox::Chosen(int index) {
    // Unlike in SetCurrentIndex, a bad index is ignored and the present choice stays.
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    current_ = index;
    if (editable_) editText_ = items_[index];
    RunHandler(OnChange);
}

void TComboBox::Typed(std::string text) {
    if (!editable_) return;
    // The index is left alone, so CurrentIndex may still name the item chosen earlier while
    // CurrentText gives the typed text.
    editText_ = std::move(text);
    RunHandler(OnChange);
}

TColorIndicator::TColorIndicator(TWidget& parent, std::string name, const TRect& place, THandler onClick)
    : TWidget(TWidgetKind::ColorIndicator, &parent, std::move(name)), OnClick(std::move(onClick)) {
    HoldsState = true;
    SetGeometry(place);
    Attach();
}

void TColorIndicator::Fill(TColor c) {
    color_ = c;
    filled_ = true;
    canvas_.PenColor = c;
    canvas_.BrushColor = c;
    canvas_.Rectangle(0, 0, bitmap_.Width(), bitmap_.Height());
    // The indicator's canvas has no OnChange hook as TImage's has, so the peer must be told here.
    Changed(TAspect::Picture);
}

// Keeps a reference, so target must live as long as this OnSet can be called. Only Set writes to
// target; Fill merely shows a colour.
void TColorIndicator::Bind(TColor& target) {
    Fill(target);
    OnSet = [&target](TColor c) { target = c; };
}

// The picture keeps the control's size; a colour filled before keeps it.
void TColorIndicator::GeometryChanged() {
    // A mere move ends here. The constructor's SetGeometry also comes through here and gives the
    // bitmap its first size.
    if (Width() == bitmap_.Width() && Height() == bitmap_.Height()) return;
    bitmap_.SetSize(std::max(Width(), 0), std::max(Height(), 0));
    if (filled_) Fill(color_);
}

void TColorIndicator::Click() { RunHandler(OnClick); }

TImage::TImage(TWidget& parent, std::string name, const TRect& place)
    : TWidget(TWidgetKind::Image, &parent, std::move(name)) {
    SetGeometry(place);
    Canvas.OnChange = [this] { Changed(TAspect::Picture); };
    Attach();
}

void TImage::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    Changed(TAspect::Cursor);
}

void TImage::MousePressed(const TMouseDown& down) {
    // The lambda below is never empty, so RunHandler's own test would not catch a missing handler;
    // calling it would throw and bring up the fault box.
    if (!OnMouseDown) return;
    RunHandler([this, down] { OnMouseDown(down); });
}

void TImage::MouseMoved(TPoint pixel) {
    // Called outside RunHandler, so a move does not count towards the handler depth and is never
    // dropped with a beep.
    if (OnMouseMove) OnMouseMove(pixel);
}

void TImage::MouseLeft() {
    if (OnMouseLeave) OnMouseLeave();
}

// Counts in the order of the list given, not the order made: with only the second of three checked
// the result is 1.
int CheckedIndex(std::initializer_list<const TRadioButton*> group) {
    int i = 0;
    for (const TRadioButton* radio : group) {
        if (radio->Checked()) return i;
        ++i;
    }
    return -1;
}

}  // namespace graph2d
