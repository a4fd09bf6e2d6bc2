/*
 * Turns the state of the controls in a set of windows into text and back. The constructor collects
 * the controls that hold state, and State pairs each name with its value. Apply goes the other way
 * in stages: it reads every line into a typed setting, checks the radio groups over all of them,
 * and only then sets the controls, so a refused lesson leaves them as they were. The control
 * pointers are borrowed, so the windows must outlive the TLessonControls.
 */
#include "graph2d/kit/Lesson.h"

#include "graph2d/kit/Controls.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>

namespace graph2d {
namespace {

// A value a control can take, read from its line.
using TSetting = std::variant<std::string, bool, TColor, int>;

// A setting that has been read but not yet applied. Its type must match the kind of Control, as
// Read chooses it, because Set and CheckRadioGroups take it out with std::get. Source points into
// the entries given to Apply and is valid only during that call.
struct TPending {
    TWidget* Control;
    TSetting Setting;
    const TLessonLine* Source;
};

// The buffer holds '#', six digits and the terminator. 255, 128, 0 gives "#FF8000", which
// ReadColour takes back.
std::string ColourText(TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
    return text;
}

// The length test comes first because the parse reads six characters after the '#'. Parsing stops
// at the first character that is no hex digit, so "#12G456" fails the test of end. Digits of
// either case pass.
std::optional<TColor> ReadColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) return std::nullopt;
    return TColor{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
}

// The whole text must be a number from 0 to highest: "3x" stops short of the end, and empty or
// overflowing text sets error.
std::optional<int> ReadNumber(std::string_view text, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > highest) return std::nullopt;
    return value;
}

TLessonProblem Refused(const TLessonLine& line, TValueKind takes, int limit = 0) {
    TLessonProblem problem = MakeProblem(TLessonFault::BadValue, line.Line, line.Key);
    problem.Value = line.Value;
    problem.Takes = takes;
    problem.Limit = limit;
    return problem;
}

// The length a desktop field counts: UTF-16 units, two for a character beyond the BMP.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        // A lead byte of 0xF0 or more begins a four-byte sequence, a character that takes a
        // surrogate pair. "a", "é" and an emoji are seven bytes but 1 + 1 + 2 = 4 units.
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool Checkable(const TWidget& control) {
    return control.Kind() == TWidgetKind::CheckBox || control.Kind() == TWidgetKind::RadioButton;
}

// The setting for one control from its line, or the problem with the value.
std::variant<TSetting, TLessonProblem> Read(TWidget& control, const TLessonLine& line) {
    // Only switches, item numbers and colours are read trimmed; edits and editable boxes take
    // line.Value itself, so their outer spaces survive.
    const std::string_view value = Trimmed(line.Value);
    if (control.Kind() == TWidgetKind::Edit) {
        const auto& edit = static_cast<const TEdit&>(control);
        if (Utf16Length(line.Value) > edit.MaxLength) return Refused(line, TValueKind::Text, edit.MaxLength);
        return TSetting{line.Value};
    }
    if (Checkable(control)) {
        if (value != "0" && value != "1") return Refused(line, TValueKind::ZeroOrOne);
        return TSetting{value == "1"};
    }
    if (control.Kind() == TWidgetKind::ComboBox) {
        const auto& box = static_cast<const TComboBox&>(control);
        if (box.Editable()) return TSetting{line.Value};
        const int count = static_cast<int>(box.Items().size());
        // Items count from 1, and 0 stands for index -1. With three items "0" to "3" pass, and Set
        // turns "3" into index 2.
        const std::optional<int> item = ReadNumber(value, count);
        if (!item) return Refused(line, TValueKind::ItemNumber, count);
        return TSetting{*item};
    }
    // Every kind not handled above is read as a colour, so a new kind of control with state needs
    // its own branch here as well as in Set and ValueOf.
    const std::optional<TColor> colour = ReadColour(value);
    if (!colour) return Refused(line, TValueKind::Colour);
    return TSetting{*colour};
}

// Radio buttons of one parent form a group: after the lesson exactly one is checked.
TLessonProblem CheckRadioGroups(const std::vector<TPending>& pending) {
    // Counts the lines that check a button, by parent. Unchecked ones are skipped before the map
    // is touched, so a parent has an entry only if one of its buttons gets checked.
    std::map<TWidget*, int> chosen;
    for (const TPending& p : pending) {
        if (p.Control->Kind() != TWidgetKind::RadioButton || !std::get<bool>(p.Setting)) continue;
        if (++chosen[p.Control->Parent()] > 1) {
            return MakeProblem(TLessonFault::RadioGroup, p.Source->Line, p.Source->Key);
        }
    }
    // A second pass, because the line that checks a button may come after the one that unchecks
    // its neighbour. With A checked now, "0" for A is accepted if B in the same group gets "1",
    // and refused alone, as the group would be left empty.
    for (const TPending& p : pending) {
        if (p.Control->Kind() != TWidgetKind::RadioButton) continue;
        const auto& radio = static_cast<const TRadioButton&>(*p.Control);
        if (!std::get<bool>(p.Setting) && radio.Checked() && !chosen.contains(radio.Parent()))
            return MakeProblem(TLessonFault::RadioGroup, p.Source->Line, p.Source->Key);
    }
    return {};
}

void Set(TWidget& control, const TSetting& setting) {
    switch (control.Kind()) {
        case TWidgetKind::Edit:
            static_cast<TEdit&>(control).SetText(std::get<std::string>(setting));
            break;
        case TWidgetKind::RadioButton:
            // A "0" needs no action: CheckRadioGroups has made sure that a checked button given
            // "0" has a neighbour that gets "1", so the order of the lines does not matter.
            if (std::get<bool>(setting)) static_cast<TRadioButton&>(control).SetChecked(true);  // its group follows
            break;
        case TWidgetKind::CheckBox:
            static_cast<TCheckBox&>(control).SetChecked(std::get<bool>(setting));
            break;
        case TWidgetKind::ComboBox: {
            auto& box = static_cast<TComboBox&>(control);
            if (box.Editable())
                box.SetEditText(std::get<std::string>(setting));
            else
                box.SetCurrentIndex(std::get<int>(setting) - 1);
            break;
        }
        case TWidgetKind::ColorIndicator:
            static_cast<TColorIndicator&>(control).Set(std::get<TColor>(setting));
            break;
        default:
            break;
    }
}

// The counterpart of Read and Set: the text for each kind must be one that Read accepts, such as
// the item number counted from 1.
std::string ValueOf(const TWidget& control) {
    switch (control.Kind()) {
        case TWidgetKind::Edit:
            return static_cast<const TEdit&>(control).Text();
        case TWidgetKind::CheckBox:
        case TWidgetKind::RadioButton:
            return static_cast<const TCheckable&>(control).Checked() ? "1" : "0";
        case TWidgetKind::ComboBox: {
            const auto& box = static_cast<const TComboBox&>(control);
            return box.Editable() ? box.CurrentText() : std::to_string(box.CurrentIndex() + 1);
        }
        case TWidgetKind::ColorIndicator:
            return ColourText(static_cast<const TColorIndicator&>(control).Color());
        default:
            return {};
    }
}

}  // namespace

TLessonControls::TLessonControls(const std::vector<TWindow*>& windows) {
    for (TWindow* window : windows)
        for (TWidget* child : window->Descendants())
            if (child->HoldsState) controls_.push_back(child);
}

TLessonState TLessonControls::State() const {
    TLessonState state;
    for (const TWidget* control : controls_) state.emplace_back(control->Name(), ValueOf(*control));
    return state;
}

TLessonProblem TLessonControls::Apply(const std::vector<TLessonLine>& entries) const {
    std::vector<TPending> pending;
    for (const TLessonLine& line : entries) {
        // The first control with the name is taken, in the order of the windows, so names should
        // differ across all of them.
        const auto found = std::find_if(controls_.begin(), controls_.end(),
                                        [&](const TWidget* control) { return control->Name() == line.Key; });
        if (found == controls_.end()) return MakeProblem(TLessonFault::UnknownKey, line.Line, line.Key);
        auto setting = Read(**found, line);
        if (auto* problem = std::get_if<TLessonProblem>(&setting)) return *problem;
        pending.push_back({*found, std::get<TSetting>(setting), &line});
    }
    // An empty problem tests as false and means success. This check needs the full list, so it
    // cannot move into the loop above.
    if (TLessonProblem problem = CheckRadioGroups(pending)) return problem;
    for (const TPending& p : pending) Set(*p.Control, p.Setting);
    return {};
}

}  // namespace graph2d
