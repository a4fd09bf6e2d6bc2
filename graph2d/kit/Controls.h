#pragma once
// The controls of the forms, each at the client position and size its form gives,
// relative to its parent (the window or a panel), named as the form names it so that
// tests and lessons find it. A control takes its parent's font unless it is given its
// own. Handlers run behind the handler boundary.

#include "graph2d/platform/Font.h"
#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Handlers.h"
#include "graph2d/platform/Widgets.h"
#include "graph2d/raster/Color.h"

#include <string>
#include <vector>

namespace graph2d {

// A control's place inside its parent's client area; a size of 0 lets it take its
// natural size (labels).
using TPlace = TRect;

void SetControlFont(TWidget& control, const TFontFace& font);

// The colour dialog of a form: it opens on the colour last chosen in it (black at
// first), not on the drawing colour, and remembers a choice only when it is confirmed.
class TColorDialog {
public:
    // A confirmed colour is set on the indicator, which passes it on to its target; a
    // cancelled dialog changes nothing.
    void Choose(TWindow* parent, TColorIndicator& indicator);
    TColor Color = Black;
};

// A button says what its handler does (Handlers.h): only drawing presses are bounded.
TButton* AddButton(TWidget& parent, const char* name, const std::string& caption, TPlace place, THandlerKind kind,
                   THandler onClick);
TEdit* AddEdit(TWidget& parent, const char* name, const std::string& text, TPlace place);
TLabel* AddLabel(TWidget& parent, const char* name, const std::string& text, TPlace place, TAlign align = TAlign::Left);
TCheckBox* AddCheckBox(TWidget& parent, const char* name, const std::string& caption, bool checked, TPlace place,
                       THandler onClick = nullptr);
// Radio buttons with the same parent form one group: exactly one of them is checked.
TRadioButton* AddRadioButton(TWidget& parent, const char* name, const std::string& caption, bool checked, TPlace place,
                             THandler onClick = nullptr);
// A raised panel that holds controls.
TPanel* AddPanel(TWidget& parent, const char* name, TPlace place);
TComboBox* AddComboBox(TWidget& parent, const char* name, const std::vector<std::string>& items, bool editable,
                       TPlace place, THandler onChange = nullptr);
TColorIndicator* AddColorIndicator(TWidget& parent, const char* name, TPlace place, THandler onClick = nullptr);

// Binds handler to every mouse press on the image (any button, any shift state, at the
// image's pixel) and shows the cross cursor over it.
void BindMouseDown(TImage& image, TMouseDownHandler handler, TCursor cursor = TCursor::Cross);

}  // namespace graph2d
