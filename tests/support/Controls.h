#pragma once
// The controls of a window as a test looks at them: found by name and class, and the
// text each shows.

#include "graph2d/platform/Widgets.h"

#include <stdexcept>
#include <string>

namespace testing_support {

// The control of that name below the widget; one missing or of another class throws,
// which fails the test.
template <class TControl>
TControl& ControlNamed(const graph2d::TWidget& widget, const std::string& name) {
    auto* control = dynamic_cast<TControl*>(widget.FindChild(name));
    if (!control) throw std::runtime_error("test: no control " + name + " of the class asked for");
    return *control;
}

// What a control shows as its text: a field's text, a button's, check box's or radio
// button's caption, a label's text; nothing for the others.
inline std::string TextOf(const graph2d::TWidget& control) {
    switch (control.Kind()) {
        case graph2d::TWidgetKind::Edit:
            return static_cast<const graph2d::TEdit&>(control).Text();
        case graph2d::TWidgetKind::Button:
            return static_cast<const graph2d::TButton&>(control).Caption();
        case graph2d::TWidgetKind::CheckBox:
        case graph2d::TWidgetKind::RadioButton:
            return static_cast<const graph2d::TCheckable&>(control).Caption();
        case graph2d::TWidgetKind::Label:
            return static_cast<const graph2d::TLabel&>(control).Text();
        default:
            return {};
    }
}

}  // namespace testing_support
