/*
 * Turns the state of the marked controls into key=value pairs and back. State writes each control
 * through ValueOf; Apply reads lines with Read and writes them with Set. Apply first collects
 * every value in a pending list and checks the radio groups, and touches the controls only when
 * both steps pass, so a refused lesson changes nothing. Read, Set and ValueOf must agree on what
 * the text of each kind of control means.
 */
#include "graph2d/kit/Lesson.h"

#include "graph2d/kit/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <variant>

namespace graph2d {
namespace {

// A value a control can take, read from its line.
using TSetting = std::variant<QString, bool, TColor, int>;

// A value accepted by Read but not yet set. Source points into the entries given to Apply, so it
// is valid only during that call.
struct TPending {
    QWidget* Control;
    TSetting Setting;
    const TLessonLine* Source;
};

std::string ColourText(TColor c) {
    // Room for the # sign, six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.R, c.G, c.B);
    return text;
}

std::optional<TColor> ReadColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    // from_chars stops at the first character that is no hex digit, so the end must be reached
    // too: #12G456 stops after 12 and is refused.
    if (error != std::errc() || end != text.data() + 7) return std::nullopt;
    // For #FF8000 the shifts by 16, 8 and 0, each cut to a byte, give 255, 128 and 0.
    return TColor{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
}

std::optional<int> ReadNumber(std::string_view text, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: an empty text, 3x, a leading plus or a number too large
    // for int is refused.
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

// The setting for one control from its line, or the problem with the value.
std::variant<TSetting, TLessonProblem> Read(QWidget& control, const TLessonLine& line) {
    // Only switches, item numbers and colours use the trimmed value; text keeps its outer spaces,
    // as they may belong to it.
    const std::string_view value = Trimmed(line.Value);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        const QString text = QString::fromStdString(line.Value);
        // QLineEdit would silently cut a longer text, so it is refused instead.
        if (text.size() > edit->maxLength()) return Refused(line, TValueKind::Text, edit->maxLength());
        return TSetting{text};
    }
    if (qobject_cast<QAbstractButton*>(&control)) {
        if (value != "0" && value != "1") return Refused(line, TValueKind::ZeroOrOne);
        return TSetting{value == "1"};
    }
    if (auto* box = qobject_cast<QComboBox*>(&control)) {
        if (box->isEditable()) return TSetting{QString::fromStdString(line.Value)};
        // Items count from 1 and 0 means none chosen, so the count itself is allowed: a box of
        // five items takes 0 to 5.
        const std::optional<int> item = ReadNumber(value, box->count());
        if (!item) return Refused(line, TValueKind::ItemNumber, box->count());
        return TSetting{*item};
    }
    // A marked control of no kind tested above is taken for a colour indicator.
    const std::optional<TColor> colour = ReadColour(value);
    if (!colour) return Refused(line, TValueKind::Colour);
    return TSetting{*colour};
}

// Radio buttons of one parent form a group: after the lesson exactly one is checked.
TLessonProblem CheckRadioGroups(const std::vector<TPending>& pending) {
    // Counts, for each parent, the lines that check a radio button; the second such line in a
    // group is refused.
    std::map<QWidget*, int> chosen;
    for (const TPending& p : pending) {
        auto* radio = qobject_cast<QRadioButton*>(p.Control);
        if (!radio || !std::get<bool>(p.Setting)) continue;
        if (++chosen[radio->parentWidget()] > 1) {
            return MakeProblem(TLessonFault::RadioGroup, p.Source->Line, p.Source->Key);
        }
    }
    for (const TPending& p : pending) {
        auto* radio = qobject_cast<QRadioButton*>(p.Control);
        // Unchecking the button now checked needs another line that checks one of its group. If A
        // is checked, A=0 alone is refused, while A=0 with B=1 passes. A 0 for a button already
        // unchecked changes nothing.
        if (radio && !std::get<bool>(p.Setting) && radio->isChecked() && !chosen.contains(radio->parentWidget()))
            return MakeProblem(TLessonFault::RadioGroup, p.Source->Line, p.Source->Key);
    }
    return {};
}

// None of these setters emits clicked, activated or textEdited, so the handlers bound to those
// signals stay silent; an indicator's Set does pass its colour on to the target.
void Set(QWidget& control, const TSetting& setting) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(std::get<QString>(setting));
    else if (auto* radio = qobject_cast<QRadioButton*>(&control)) {
        // A radio button is also a QAbstractButton, so it must be tested first. A 0 needs no
        // action, since checking another button of the group clears it.
        if (std::get<bool>(setting)) radio->setChecked(true);  // its group follows
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setChecked(std::get<bool>(setting));
    else if (auto* box = qobject_cast<QComboBox*>(&control)) {
        if (box->isEditable())
            box->setEditText(std::get<QString>(setting));
        else
            box->setCurrentIndex(std::get<int>(setting) - 1);
    } else if (auto* indicator = dynamic_cast<TColorIndicator*>(&control))
        indicator->Set(std::get<TColor>(setting));
}

std::string ValueOf(const QWidget& control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->isChecked() ? "1" : "0";
    // The inverse of Set: index -1 is written as 0 and the first item as 1.
    if (auto* box = qobject_cast<const QComboBox*>(&control))
        return box->isEditable() ? box->currentText().toStdString() : std::to_string(box->currentIndex() + 1);
    // TColorIndicator does not declare Q_OBJECT, so qobject_cast cannot be used for it.
    if (auto* indicator = dynamic_cast<const TColorIndicator*>(&control)) return ColourText(indicator->Color());
    return {};
}

}  // namespace

TLessonControls::TLessonControls(const std::vector<QWidget*>& windows) {
    // findChildren goes down through panels as well. The pointers are not owned, so the controls
    // must outlive this object.
    for (QWidget* window : windows)
        for (QWidget* child : window->findChildren<QWidget*>())
            if (HoldsState(*child)) controls_.push_back(child);
}

TLessonState TLessonControls::State() const {
    TLessonState state;
    for (const QWidget* control : controls_) state.emplace_back(control->objectName().toStdString(), ValueOf(*control));
    return state;
}

TLessonProblem TLessonControls::Apply(const std::vector<TLessonLine>& entries) const {
    std::vector<TPending> pending;
    for (const TLessonLine& line : entries) {
        // The first control with the name is taken, so names must be unique across all the windows
        // for each to be reachable.
        const auto found = std::find_if(controls_.begin(), controls_.end(), [&](const QWidget* control) {
            return control->objectName().toStdString() == line.Key;
        });
        if (found == controls_.end()) return MakeProblem(TLessonFault::UnknownKey, line.Line, line.Key);
        auto setting = Read(**found, line);
        if (auto* problem = std::get_if<TLessonProblem>(&setting)) return *problem;
        pending.push_back({*found, std::get<TSetting>(setting), &line});
    }
    if (TLessonProblem problem = CheckRadioGroups(pending)) return problem;
    for (const TPending& p : pending) Set(*p.Control, p.Setting);
    return {};
}

}  // namespace graph2d
