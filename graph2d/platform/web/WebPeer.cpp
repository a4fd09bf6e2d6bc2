#include "graph2d/platform/web/WebPeer.h"

#include "graph2d/platform/web/WebBridge.h"
#include "graph2d/platform/web/WebToolkit.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

namespace graph2d {
namespace {

int Rgb(TColor c) { return (c.R << 16) | (c.G << 8) | c.B; }

int ParentId(const TWidget& widget) {
    const auto* peer = widget.Parent() ? dynamic_cast<const TWebPeer*>(widget.Parent()->Peer()) : nullptr;
    return peer ? peer->Id() : 0;
}

}  // namespace

TWebPeer::TWebPeer(TWebToolkit& toolkit, TWidget& model) : toolkit_(toolkit), model_(model) {
    id_ = toolkit_.Register(*this);
    kit_create(id_, static_cast<int>(model.Kind()), ParentId(model), model.Name().c_str());
}

// The children's peers have gone before, and their elements with them.
TWebPeer::~TWebPeer() {
    toolkit_.Unregister(id_);
    kit_destroy(id_);
}

void TWebPeer::Start() {
    for (TAspect aspect :
         {TAspect::Style, TAspect::Geometry, TAspect::Font, TAspect::Text, TAspect::Background, TAspect::Checked,
          TAspect::Items, TAspect::Current, TAspect::Cursor, TAspect::Shortcuts, TAspect::Picture})
        Update(aspect);
    if (model_.Kind() == TWidgetKind::Label && static_cast<const TLabel&>(model_).AutoSize()) ApplyNaturalSize();
    Update(TAspect::Visible);
}

void TWebPeer::Update(TAspect aspect) {
    const TWidgetKind kind = model_.Kind();
    switch (aspect) {
        case TAspect::Geometry:
            return ApplyGeometry();
        case TAspect::Text:
            return ApplyText();
        case TAspect::Checked:
            if (kind == TWidgetKind::CheckBox || kind == TWidgetKind::RadioButton)
                kit_checked(id_, static_cast<const TCheckable&>(model_).Checked());
            return;
        case TAspect::Items:
            return ApplyItems();
        case TAspect::Current:
            return ApplyCurrent();
        case TAspect::Font:
            // A control without a font of its own takes its parent's, as the page inherits it.
            if (model_.OwnFont() || kind == TWidgetKind::Window) {
                const TFontFace font = model_.Font();
                kit_font(id_, font.Face.c_str(), font.PixelHeight, font.Italic, font.Bold);
            }
            return;
        case TAspect::Visible:
            return kit_visible(id_, model_.Visible());
        case TAspect::Background:
            if (kind == TWidgetKind::Window) {
                const auto& colour = static_cast<const TWindow&>(model_).Background();
                kit_background(id_, colour ? Rgb(*colour) : -1);
            }
            return;
        case TAspect::Picture:
            return ApplyPicture();
        case TAspect::RepaintNow:
            if (kind == TWidgetKind::Image) return toolkit_.Paint(id_);
            return ApplyPicture();
        case TAspect::NaturalSize:
            return ApplyNaturalSize();
        case TAspect::Cursor:
            if (kind == TWidgetKind::Image)
                kit_cursor(id_, static_cast<const TImage&>(model_).Cursor() == TCursor::Cross);
            return;
        case TAspect::Style:
            if (kind != TWidgetKind::Window) return;
            kit_style(id_, static_cast<int>(static_cast<TWindow&>(model_).Style()));
            return ApplyGeometry();  // the outer rectangle has the frame or not
        case TAspect::Shortcuts:
            return ApplyShortcuts();
    }
}

// A window is placed by its designed outer rectangle; the page lays its frame out inside.
void TWebPeer::ApplyGeometry() {
    const TRect r = model_.Kind() == TWidgetKind::Window ? static_cast<const TWindow&>(model_).DesignedOuterRect()
                                                         : model_.Geometry();
    if (model_.Kind() == TWidgetKind::Label) {
        const auto& label = static_cast<const TLabel&>(model_);
        kit_align(id_, static_cast<int>(label.Align()), label.Overhangs());
    }
    const int width = std::max(r.Width, 0), height = std::max(r.Height, 0);
    kit_geometry(id_, r.Left, r.Top, width, height);
    // A canvas of another size starts blank; a move keeps its pixels.
    if (model_.Kind() == TWidgetKind::Image && (width != canvasWidth_ || height != canvasHeight_)) {
        canvasWidth_ = width;
        canvasHeight_ = height;
        toolkit_.MarkDirty(id_);
    }
}

void TWebPeer::ApplyText() {
    switch (model_.Kind()) {
        case TWidgetKind::Window:
            return kit_text(id_, static_cast<const TWindow&>(model_).Caption().c_str());
        case TWidgetKind::Button:
            return kit_text(id_, static_cast<const TButton&>(model_).Caption().c_str());
        case TWidgetKind::Edit:
            return kit_text(id_, static_cast<const TEdit&>(model_).Text().c_str());
        case TWidgetKind::Label:
            return kit_text(id_, static_cast<const TLabel&>(model_).Text().c_str());
        case TWidgetKind::CheckBox:
        case TWidgetKind::RadioButton:
            return kit_text(id_, static_cast<const TCheckable&>(model_).Caption().c_str());
        default:
            return;
    }
}

// The items go as one text, each ended by a unit separator, which no item holds.
void TWebPeer::ApplyItems() {
    if (model_.Kind() != TWidgetKind::ComboBox) return;
    const auto& combo = static_cast<const TComboBox&>(model_);
    std::string items;
    for (const std::string& item : combo.Items()) {
        for (char c : item) items += c == '\x1f' ? ' ' : c;
        items += '\x1f';
    }
    kit_items(id_, items.c_str(), combo.Placeholder().c_str(), combo.Editable());
    ApplyCurrent();
}

void TWebPeer::ApplyCurrent() {
    if (model_.Kind() != TWidgetKind::ComboBox) return;
    const auto& combo = static_cast<const TComboBox&>(model_);
    kit_current(id_, combo.CurrentIndex());
}

// A label takes its text's size, a tool tip its caption's with its margins and box; the
// page measures them.
void TWebPeer::ApplyNaturalSize() {
    const bool toolTip =
        model_.Kind() == TWidgetKind::Window && static_cast<const TWindow&>(model_).Style() == TWindow::TStyle::ToolTip;
    if (model_.Kind() != TWidgetKind::Label && !toolTip) return;
    int size[2] = {0, 0};
    kit_natural_size(id_, size);
    const TRect& r = model_.Geometry();
    model_.Placed({r.Left, r.Top, size[0], size[1]});
    kit_geometry(id_, r.Left, r.Top, size[0], size[1]);
}

// One chord for each letter: the first shortcut of a letter is the window's.
void TWebPeer::ApplyShortcuts() {
    if (model_.Kind() != TWidgetKind::Window) return;
    std::string letters;
    for (const TShortcut& s : static_cast<const TWindow&>(model_).Shortcuts()) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s.Letter)));
        if (letters.find(letter) == std::string::npos) letters += letter;
    }
    kit_shortcuts(id_, letters.c_str());
}

// An image shows its pixels when messages are next processed; an indicator at once, being
// one colour, or its window's until it has one.
void TWebPeer::ApplyPicture() {
    if (model_.Kind() == TWidgetKind::Image) return toolkit_.MarkDirty(id_);
    if (model_.Kind() != TWidgetKind::ColorIndicator) return;
    const auto& indicator = static_cast<const TColorIndicator&>(model_);
    kit_indicator(id_, indicator.Filled() ? Rgb(indicator.Color()) : -1);
}

void TWebPeer::PaintImage() {
    auto& image = static_cast<TImage&>(model_);
    ToRgba(image.Bitmap, rgba_);
    kit_put_image(id_, rgba_.data(), image.Bitmap.Width(), image.Bitmap.Height());
    image.Painted();
}

}  // namespace graph2d
