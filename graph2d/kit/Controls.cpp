/*
 * Builds the controls of a form and ties them to their handlers. Each Add function constructs one
 * widget on the given parent and returns the pointer without keeping it, so the caller holds it
 * for any later call. Handlers come by value and are moved into the widget. The other functions
 * work on widgets that already exist.
 */
#include "graph2d/kit/Controls.h"

#include "graph2d/platform/Platform.h"

#include <optional>
#include <utility>

namespace graph2d {

void SetControlFont(TWidget& control, const TFontFace& font) { control.SetFont(font); }

void TColorDialog::Choose(TWindow* parent, TColorIndicator& indicator) {
    const std::optional<TColor> chosen = App().ChooseColor(parent, Color);
    if (!chosen) return;
    // Stored before the indicator is told, so code that Set may run already finds the new colour
    // in Color.
    Color = *chosen;
    indicator.Set(*chosen);
}

TButton* AddButton(TWidget& parent, const char* name, const std::string& caption, TPlace place, THandlerKind kind,
                   THandler onClick) {
    return new TButton(parent, name, caption, place, kind, std::move(onClick));
}

TEdit* AddEdit(TWidget& parent, const char* name, const std::string& text, TPlace place) {
    return new TEdit(parent, name, text, place);
}

TLabel* AddLabel(TWidget& parent, const char* name, const std::string& text, TPlace place, TAlign align) {
    return new TLabel(parent, name, text, place, align);
}

TCheckBox* AddCheckBox(TWidget& parent, const char* name, const std::string& caption, bool checked, TPlace place,
                       THandler onClick) {
    return new TCheckBox(parent, name, caption, checked, place, std::move(onClick));
}

// The group follows from parent alone, so two independent groups on one form need two parents,
// such as two panels.
TRadioButton* AddRadioButton(TWidget& parent, const char* name, const std::string& caption, bool checked, TPlace place,
                             THandler onClick) {
    return new TRadioButton(parent, name, caption, checked, place, std::move(onClick));
}

TPanel* AddPanel(TWidget& parent, const char* name, TPlace place) { return new TPanel(parent, name, place); }

TComboBox* AddComboBox(TWidget& parent, const char* name, const std::vector<std::string>& items, bool editable,
                       TPlace place, THandler onChange) {
    return new TComboBox(parent, name, items, editable, place, std::move(onChange));
}

TColorIndicator* AddColorIndicator(TWidget& parent, const char* name, TPlace place, THandler onClick) {
    return new TColorIndicator(parent, name, place, std::move(onClick));
}

// Replaces the image's earlier handler and cursor, so a second call takes over from the first.
void BindMouseDown(TImage& image, TMouseDownHandler handler, TCursor cursor) {
    image.OnMouseDown = std::move(handler);
    image.SetCursor(cursor);
}

}  // namespace graph2d
