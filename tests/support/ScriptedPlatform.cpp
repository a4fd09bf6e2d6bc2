/*
 * Plays the user's part from a queue of actions: tests append to it, and each time the program
 * processes or awaits messages, RunNext takes the front action and runs it inside that call.
 * RunPending empties the same queue from outside the program's handlers. Dialogs are answered from
 * separate queues filled beforehand, while boxes, sleeps and deadlines are only recorded. Once
 * Finished is set, the message calls throw ProgramEnded, which unwinds whatever handler was
 * running. The free functions at the end find a control by name, check its kind and feed it input
 * directly; they are usually called from a test or from a queued action.
 */
#include "tests/support/ScriptedPlatform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace testing_support {

ScriptedPlatform::ScriptedPlatform() { graph2d::SetPlatform(this); }

// Leaves no platform installed rather than restoring an earlier one, so two of these must not
// overlap in lifetime.
ScriptedPlatform::~ScriptedPlatform() { graph2d::SetPlatform(nullptr); }

void ScriptedPlatform::Then(std::function<void()> action) { actions_.push_back(std::move(action)); }

// Each empty action uses up one processing of messages, or none of its own when TakesAllQueued is
// set, since one pass then drains them all.
void ScriptedPlatform::Idle(int n) {
    for (int i = 0; i < n; ++i) actions_.push_back([] {});
}

void ScriptedPlatform::RunPending() {
    while (!actions_.empty() && !Finished) {
        // Taken off the queue before it runs, because the action may queue more or process
        // messages itself, which must get the next action and not this one again.
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
}

// An empty queue is normal when the program merely polls, but an error when it waits, as nothing
// could ever wake it.
void ScriptedPlatform::RunNext(bool waiting) {
    if (Finished) throw graph2d::ProgramEnded();
    DeepestNesting = std::max(DeepestNesting, graph2d::HandlerDepth());
    // With a budget of 2, two calls pass (leaving 1, then 0) and the third throws.
    if (--MessageBudget < 0) throw std::runtime_error("test script: the program never stopped processing messages");
    if (actions_.empty()) {
        if (waiting) throw std::runtime_error("test script: no action left while the program waits for the user");
        return;
    }
    do {
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
        // The action just run may have ended the program, so control must not return to the
        // handler that was processing messages.
        if (Finished) throw graph2d::ProgramEnded();
    } while (TakesAllQueued && !actions_.empty());
}

void ScriptedPlatform::ProcessMessages() {
    ++ProcessCount;
    RunNext(false);
}

void ScriptedPlatform::AwaitMessages() {
    ++AwaitCount;
    RunNext(true);
}

void ScriptedPlatform::Sleep(int milliseconds) { Sleeps.push_back(milliseconds); }

void ScriptedPlatform::Repaint(graph2d::TWidget&) { ++RepaintCount; }

void ScriptedPlatform::AwaitMessagesUntil(std::chrono::nanoseconds deadline) {
    PacedWaits.push_back(deadline);
    // The clock never runs backwards: at 5 ms, a deadline of 3 ms leaves it at 5, and one of 8 ms
    // moves it to 8. No queued action runs here.
    if (Clock < deadline) Clock = deadline;
    if (Finished) throw graph2d::ProgramEnded();
}

void ScriptedPlatform::ShowErrorBox(graph2d::TWindow*, const std::string& text) {
    Boxes.push_back({TShownBox::Error, text});
}

void ScriptedPlatform::ShowFaultBox(const std::string& message) { Boxes.push_back({TShownBox::Fault, message}); }

std::optional<graph2d::TColor> ScriptedPlatform::ChooseColor(graph2d::TWindow*, graph2d::TColor initial) {
    // Recorded before the answer is taken, so the opening colour is kept even if taking it throws.
    ColorDialogStarts.push_back(initial);
    return colorAnswers_.Take();
}

std::optional<std::string> ScriptedPlatform::ChooseSavePicture(graph2d::TWindow*) { return saveAnswers_.Take(); }

std::optional<std::string> ScriptedPlatform::ChooseLessonFile(graph2d::TWindow*, bool save) {
    LessonDialogs.push_back(save);
    return lessonAnswers_.Take();
}

std::optional<std::string> ScriptedPlatform::ChooseSavePng(graph2d::TWindow*) { return pngAnswers_.Take(); }

// Queued actions still run after this; it is Finished that stops them.
void ScriptedPlatform::Quit() { QuitRequested = true; }

void ScriptedPlatform::Finish() { Finished = true; }

namespace {

using graph2d::TWidgetKind;

template <class TControl>
TControl& Find(graph2d::TWidget& window, const char* name, std::initializer_list<TWidgetKind> kinds, const char* kind) {
    graph2d::TWidget* control = window.FindChild(name);
    if (!control) throw std::runtime_error(std::string("test script: no ") + kind + " " + name);
    // The cast below is unchecked, so every kind listed by a caller must be a TControl.
    if (std::find(kinds.begin(), kinds.end(), control->Kind()) == kinds.end())
        throw std::runtime_error(std::string("test script: not a ") + kind + ": " + name);
    return static_cast<TControl&>(*control);
}

}  // namespace

void Click(graph2d::TWidget& window, const char* controlName) {
    graph2d::TWidget& control =
        Find<graph2d::TWidget>(window, controlName,
                               {TWidgetKind::Button, TWidgetKind::CheckBox, TWidgetKind::RadioButton,
                                TWidgetKind::ColorIndicator, TWidgetKind::Image},
                               "control to click");
    switch (control.Kind()) {
        case TWidgetKind::Button:
            return static_cast<graph2d::TButton&>(control).Click();
        case TWidgetKind::CheckBox:
        case TWidgetKind::RadioButton:
            return static_cast<graph2d::TCheckable&>(control).Click();
        case TWidgetKind::ColorIndicator:
            return static_cast<graph2d::TColorIndicator&>(control).Click();
        // Only an image can get here, as Find has refused every kind not listed above.
        default:
            return PressMouse(static_cast<graph2d::TImage&>(control), control.Width() / 2, control.Height() / 2);
    }
}

void Type(graph2d::TWidget& window, const char* editName, const std::string& text) {
    graph2d::TWidget& control =
        Find<graph2d::TWidget>(window, editName, {TWidgetKind::Edit, TWidgetKind::ComboBox}, "edit field");
    if (control.Kind() == TWidgetKind::Edit) return static_cast<graph2d::TEdit&>(control).Typed(text);
    auto& combo = static_cast<graph2d::TComboBox&>(control);
    if (!combo.Editable()) throw std::runtime_error(std::string("test script: not an edit field: ") + editName);
    combo.Typed(text);
}

void Leave(graph2d::TWidget& window, const char* editName) {
    Find<graph2d::TEdit>(window, editName, {TWidgetKind::Edit}, "edit field").Left();
}

void Tick(graph2d::TWidget& window, const char* checkBoxName, bool checked) {
    auto& box =
        Find<graph2d::TCheckable>(window, checkBoxName, {TWidgetKind::CheckBox, TWidgetKind::RadioButton}, "check box");
    if (box.Checked() != checked) box.Click();
}

void ChooseItem(graph2d::TWidget& window, const char* comboName, int index) {
    auto& combo = Find<graph2d::TComboBox>(window, comboName, {TWidgetKind::ComboBox}, "combo box");
    // The size is made signed so that the comparison suits an int index; an empty list refuses
    // every index.
    if (index < 0 || index >= static_cast<int>(combo.Items().size()))
        throw std::runtime_error("test script: no such item");
    combo.Chosen(index);
}

void PressMouse(graph2d::TImage& image, int x, int y, graph2d::TMouseButton button) {
    image.MousePressed({button, {}, x, y});
}

void PressKeys(graph2d::TWindow& window, char letter) { window.ShortcutPressed(letter); }

}  // namespace testing_support
