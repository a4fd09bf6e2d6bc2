#pragma once
// The windows and controls of the programs as plain objects. Each holds its own state
// (name, caption or text, checked, colour, place, font, visibility); a toolkit backend
// shows it through a peer that it attaches when the object is made, tells the peer
// what changed, and feeds the user's input back through the input members below, which
// raise the handlers behind the handler boundary. With no backend (the scripted test
// platform) the objects work the same, and nothing is shown.

#include "graph2d/platform/Font.h"
#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Handlers.h"
#include "graph2d/raster/Bitmap24.h"
#include "graph2d/raster/Canvas.h"
#include "graph2d/raster/Color.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace graph2d {

enum class TWidgetKind {
    Window,
    Panel,
    Group,
    Button,
    Edit,
    Label,
    CheckBox,
    RadioButton,
    ComboBox,
    ColorIndicator,
    Image
};

// What a peer is told has changed; it reads the new state from its widget.
enum class TAspect {
    Geometry,     // place or size
    Text,         // caption or text
    Checked,      // check box and radio button
    Items,        // a combo box's items, placeholder or item height
    Current,      // a combo box's chosen item or edited text
    Font,         // the widget's own font
    Visible,      // shown or hidden
    Background,   // a window's colour
    Picture,      // an image's or indicator's pixels changed: show them when next painting
    RepaintNow,   // show the pixels now, not when messages are next processed
    NaturalSize,  // a label takes the size its text needs
    Cursor,       // an image's cursor
    Style,        // a window framed, frameless or a tool tip
    Shortcuts,    // a window's key chords
};

class TWidget;

// The backend's side of one widget: a toolkit object that shows it.
class TPeer {
public:
    virtual ~TPeer() = default;
    virtual void Update(TAspect aspect) = 0;
};

class TWidget {
public:
    TWidget(const TWidget&) = delete;
    TWidget& operator=(const TWidget&) = delete;
    virtual ~TWidget();

    TWidgetKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    TWidget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<TWidget>>& Children() const { return children_; }
    // The first widget of that name below this one, depth first in the order made.
    TWidget* FindChild(const std::string& name) const;
    // Every widget below this one, depth first in the order made.
    std::vector<TWidget*> Descendants() const;
    // The window this widget is part of (itself for a window).
    class TWindow& Window();

    // Relative to the parent's client area; a window's Left and Top are those of its
    // outer frame, its Width and Height those of its client area.
    const TRect& Geometry() const { return geometry_; }
    void SetGeometry(const TRect& r);
    void Move(int left, int top) { SetGeometry({left, top, geometry_.Width, geometry_.Height}); }
    void Resize(int width, int height) { SetGeometry({geometry_.Left, geometry_.Top, width, height}); }
    int Width() const { return geometry_.Width; }
    int Height() const { return geometry_.Height; }

    // The font set on this widget, else its parent's; the forms' default at the top.
    TFontFace Font() const;
    const std::optional<TFontFace>& OwnFont() const { return font_; }
    void SetFont(const TFontFace& font);

    // A window is visible once shown; a control unless hidden.
    bool Visible() const { return visible_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);

    // Takes the natural size of its content now (the backend measures it): a label's
    // text, a tool tip's caption.
    void AdjustSize() { Changed(TAspect::NaturalSize); }

    // Holds state a lesson keeps (edit fields, check boxes, radio buttons, combo boxes,
    // colour indicators), set where the kit makes it.
    bool HoldsState = false;

    TPeer* Peer() const { return peer_.get(); }

    // Input from the backend: the toolkit moved or resized the widget (a window
    // manager, a label taking its natural size). The peer is not told again.
    void Placed(const TRect& r);

protected:
    TWidget(TWidgetKind kind, TWidget* parent, std::string name);
    // Asks the platform for a peer; the last step of every concrete widget's constructor.
    void Attach();
    void Changed(TAspect aspect) {
        if (peer_) peer_->Update(aspect);
    }
    // The place or size changed, by the program or by the backend.
    virtual void GeometryChanged() {}
    virtual void VisibilityChanged() {}

private:
    TWidgetKind kind_;
    std::string name_;
    TWidget* parent_;
    std::vector<std::unique_ptr<TWidget>> children_;
    TRect geometry_;
    std::optional<TFontFace> font_;
    bool visible_;
    std::unique_ptr<TPeer> peer_;  // goes first, before the children's
};

// A chord of the keyboard that a window acts on: Ctrl and one letter.
struct TShortcut {
    char Letter;  // 'C', 'S', 'O'
    THandler Handler;
    THandlerKind Kind = THandlerKind::Draws;
};

// A top-level window: a form with its caption, or a frameless one. Windows are made by
// the program and live as long as it keeps them.
class TWindow : public TWidget {
public:
    // A tool tip is frameless, above the others, never active, and shows its caption
    // in a plain box with the tool-tip colours, as a readout.
    enum class TStyle { Framed, Frameless, ToolTip };

    explicit TWindow(std::string name, TStyle style = TStyle::Framed);
    ~TWindow() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // None: the platform's window colour.
    const std::optional<TColor>& Background() const { return background_; }
    void SetBackground(std::optional<TColor> colour);
    TStyle Style() const { return style_; }
    void SetStyle(TStyle style);  // before the window is first shown
    bool Frameless() const { return style_ != TStyle::Framed; }

    // Places the window by its designed outer rectangle, frame and title bar included.
    void PlaceOuter(int left, int top, int outerWidth, int outerHeight);
    // The designed outer rectangle: the client area with the designed frame.
    TRect DesignedOuterRect() const;

    void AddShortcut(char letter, THandler handler, THandlerKind kind = THandlerKind::Draws);
    const std::vector<TShortcut>& Shortcuts() const { return shortcuts_; }

    // Runs when the user closes the window, after it is hidden; none: it only hides.
    THandler OnClose;

    // Input from the backend.
    void Closed();                      // the user closed it: it is hidden, then OnClose runs
    void ShortcutPressed(char letter);  // the chord of a shortcut was pressed

    // The windows alive, in the order made.
    static const std::vector<TWindow*>& All();

private:
    std::string caption_;
    std::optional<TColor> background_;
    TStyle style_;
    std::vector<TShortcut> shortcuts_;
};

// The designed frame of a framed window: 4 pixels on each side, a title bar of 23.
inline constexpr int FrameWidth = 8;
inline constexpr int FrameHeight = 27;

// A raised panel that holds controls.
class TPanel : public TWidget {
public:
    TPanel(TWidget& parent, std::string name, const TRect& place);
};

// A plain area that holds controls and shows nothing of its own.
class TGroup : public TWidget {
public:
    TGroup(TWidget& parent, std::string name, const TRect& place);
};

class TButton : public TWidget {
public:
    TButton(TWidget& parent, std::string name, std::string caption, const TRect& place, THandlerKind kind,
            THandler onClick);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    THandlerKind HandlerKind() const { return kind_; }
    THandler OnClick;
    void Click();  // input: pressed and released

private:
    std::string caption_;
    THandlerKind kind_;
};

// A single-line edit field; OnExit runs when the focus moves from it to another control.
class TEdit : public TWidget {
public:
    TEdit(TWidget& parent, std::string name, std::string text, const TRect& place);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The longest text a lesson may set, in UTF-16 units, as the desktop's fields count.
    int MaxLength = 32767;
    THandler OnExit;
    void Typed(std::string text);  // input: the user's edit left this text
    void Left();                   // input: the focus went to another control

private:
    std::string text_;
};

enum class TAlign { Left, Right, Center };  // each centred vertically, as labels are

class TLabel : public TWidget {
public:
    // A place of size 0 takes the natural size of the text.
    TLabel(TWidget& parent, std::string name, std::string text, const TRect& place, TAlign align = TAlign::Left);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    TAlign Align() const { return align_; }
    // Made with a place of size 0: it takes its text's natural size when attached.
    bool AutoSize() const { return autoSize_; }
    // The glyphs may reach beyond the place, as text painted straight onto the parent
    // does (an italic slant past an aligned edge); the text is still laid out in it.
    bool Overhangs() const { return overhangs_; }
    void SetOverhangs(bool overhangs) {
        overhangs_ = overhangs;
        Changed(TAspect::Geometry);
    }

private:
    std::string text_;
    TAlign align_;
    bool autoSize_;
    bool overhangs_ = false;
};

// Check boxes and radio buttons; radio buttons of one parent form one group.
class TCheckable : public TWidget {
public:
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    // A radio button checked unchecks the others of its group.
    void SetChecked(bool checked);
    THandler OnClick;
    void Click();  // input: a check box toggles, a radio button is checked; then OnClick

protected:
    TCheckable(TWidgetKind kind, TWidget& parent, std::string name, std::string caption, bool checked,
               const TRect& place, THandler onClick);

private:
    std::string caption_;
    bool checked_ = false;
};

class TCheckBox : public TCheckable {
public:
    TCheckBox(TWidget& parent, std::string name, std::string caption, bool checked, const TRect& place,
              THandler onClick = nullptr);
};

class TRadioButton : public TCheckable {
public:
    TRadioButton(TWidget& parent, std::string name, std::string caption, bool checked, const TRect& place,
                 THandler onClick = nullptr);
};

// A combo box; list-only or editable. OnChange runs when the user chooses an item or
// edits the text.
class TComboBox : public TWidget {
public:
    TComboBox(TWidget& parent, std::string name, std::vector<std::string> items, bool editable, const TRect& place,
              THandler onChange = nullptr);
    const std::vector<std::string>& Items() const { return items_; }
    bool Editable() const { return editable_; }
    int CurrentIndex() const { return current_; }  // -1: none
    void SetCurrentIndex(int index);
    // The chosen item, or in an editable box the text in its field.
    std::string CurrentText() const;
    void SetEditText(std::string text);
    // Shown while no item is chosen.
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string text);
    // Every item of the list this high; 0: the toolkit's own height.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int pixels);
    THandler OnChange;
    void Chosen(int index);        // input: an item chosen from the list
    void Typed(std::string text);  // input: the field of an editable box edited

private:
    std::vector<std::string> items_;
    bool editable_;
    int current_ = -1;
    std::string editText_;
    std::string placeholder_;
    int itemHeight_ = 0;
};

// A small image painted with one colour as a filled rectangle; clickable where a
// handler is given.
class TColorIndicator : public TWidget {
public:
    TColorIndicator(TWidget& parent, std::string name, const TRect& place, THandler onClick = nullptr);
    // Pen and brush take the colour; the rectangle covers the whole image.
    void Fill(TColor c);
    TColor Color() const { return color_; }
    // Until a colour is filled the indicator shows its window's colour.
    bool Filled() const { return filled_; }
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
    void Click();  // input: the left button released over it

protected:
    void GeometryChanged() override;

private:
    TBitmap24 bitmap_;
    TCanvas canvas_{bitmap_};
    TColor color_ = White;
    bool filled_ = false;  // a colour was given: a later resize keeps it
};

enum class TMouseButton { Left, Right, Middle, Other };
struct TShiftState {
    bool Shift = false, Ctrl = false, Alt = false;
};
struct TMouseDown {
    TMouseButton Button = TMouseButton::Left;
    TShiftState Shift;
    int X = 0, Y = 0;  // column and row of the widget's client area, also under a projector zoom
};
using TMouseDownHandler = std::function<void(const TMouseDown&)>;

enum class TCursor { Arrow, Cross };

// The image: owns the bitmap and its canvas and shows the bitmap as it is. Drawing
// through the canvas asks for a repaint when messages are next processed.
class TImage : public TWidget {
public:
    TImage(TWidget& parent, std::string name, const TRect& place);
    TBitmap24 Bitmap;
    TCanvas Canvas{Bitmap};

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // A press of any mouse button, at the image's pixel; the handler runs behind the
    // handler boundary. Moves are for the plot window's own use and are no handlers.
    TMouseDownHandler OnMouseDown;
    std::function<void(TPoint)> OnMouseMove;
    std::function<void()> OnMouseLeave;

    void MousePressed(const TMouseDown& down);  // input
    void MouseMoved(TPoint pixel);              // input: the pointer moved over it
    void MouseLeft();                           // input: the pointer left it
    void Painted() { Canvas.Shown(); }          // input: the backend showed the pixels

private:
    TCursor cursor_ = TCursor::Arrow;
};

// The index of the checked one among radio buttons, -1 when none is.
int CheckedIndex(std::initializer_list<const TRadioButton*> group);

}  // namespace graph2d
