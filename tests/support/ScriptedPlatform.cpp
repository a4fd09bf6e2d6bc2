/*
 * Stands in for the user and the clock while a test runs graph2d code. Constructing the object
 * registers it as the platform; each later request to process messages takes actions from the
 * front of one queue, and each dialog takes an answer from a queue of its own. Script actions and
 * answers must therefore be queued before the code that uses them runs. Once Finished is set,
 * message processing and paced waits throw ProgramEnded, which unwinds the running handler. The
 * free functions at the end drive real Qt widgets and are typically what a queued action calls.
 */
#include "tests/support/ScriptedPlatform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace testing_support {

ScriptedPlatform::ScriptedPlatform() { graph2d::SetPlatform(this); }

// Registers null, not whatever platform was set before, so two of these objects cannot be nested.
ScriptedPlatform::~ScriptedPlatform() { graph2d::SetPlatform(nullptr); }

void ScriptedPlatform::Then(std::function<void()> action) { actions_.push_back(std::move(action)); }

// Each empty action uses up one processing: after Idle(2) and Then(f), f runs at the third. With
// TakesAllQueued set, a single processing takes all three.
void ScriptedPlatform::Idle(int n) {
    for (int i = 0; i < n; ++i) actions_.push_back([] {});
}

void ScriptedPlatform::RunPending() {
    while (!actions_.empty() && !Finished) {
        // Taken off the queue before it runs, because the action may start a handler that
        // processes messages itself and must then find the next action at the front.
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
}

void ScriptedPlatform::RunNext(bool waiting) {
    if (Finished) throw graph2d::ProgramEnded();
    DeepestNesting = std::max(DeepestNesting, graph2d::HandlerDepth());
    // A budget of 2 lets two calls through (1, then 0) and throws on the third.
    if (--MessageBudget < 0) throw std::runtime_error("test script: the program never stopped processing messages");
    if (actions_.empty()) {
        if (waiting) throw std::runtime_error("test script: no action left while the program waits for the user");
        return;
    }
    do {
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
        // Checked after every action, so once one ends the program, the actions behind it stay
        // queued.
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

void ScriptedPlatform::Repaint(QWidget&) { ++RepaintCount; }

void ScriptedPlatform::AwaitMessagesUntil(std::chrono::nanoseconds deadline) {
    PacedWaits.push_back(deadline);
    // The clock never goes back: at 30 with a deadline of 20 it stays at 30. Queued actions are
    // not run here.
    if (Clock < deadline) Clock = deadline;
    if (Finished) throw graph2d::ProgramEnded();
}

void ScriptedPlatform::ShowErrorBox(QWidget*, const std::string& text) { Boxes.push_back({TShownBox::Error, text}); }

void ScriptedPlatform::ShowFaultBox(const std::string& message) { Boxes.push_back({TShownBox::Fault, message}); }

namespace {

// The next scripted answer of a dialog; a dialog the script gave no answer for is an error.
template <class TAnswer>
TAnswer TakeAnswer(std::deque<TAnswer>& answers, const char* missing) {
    // Only an empty queue is an error; an empty optional in the queue is an answer and is returned
    // as such.
    if (answers.empty()) throw std::runtime_error(missing);
    TAnswer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<graph2d::TColor> ScriptedPlatform::ChooseColor(QWidget*, graph2d::TColor initial) {
    ColorDialogStarts.push_back(initial);
    return TakeAnswer(colorAnswers_, "test script: the colour dialog has no answer");
}

std::optional<std::string> ScriptedPlatform::ChooseSavePicture(QWidget*) {
    return TakeAnswer(saveAnswers_, "test script: the save dialog has no answer");
}

std::optional<std::string> ScriptedPlatform::ChooseLessonFile(QWidget*, bool save) {
    LessonDialogs.push_back(save);
    return TakeAnswer(lessonAnswers_, "test script: the lesson dialog has no answer");
}

std::optional<std::string> ScriptedPlatform::ChooseSavePng(QWidget*) {
    return TakeAnswer(pngAnswers_, "test script: the PNG save dialog has no answer");
}

void ScriptedPlatform::Quit() { QuitRequested = true; }

// Only sets the flag, so the action that calls it runs to its end before ProgramEnded is thrown.
void ScriptedPlatform::Finish() { Finished = true; }

namespace {

template <class TControl>
TControl& Find(QWidget& window, const char* name, const char* kind) {
    auto* control = window.findChild<TControl*>(name);
    if (!control) throw std::runtime_error(std::string("test script: no ") + kind + " " + name);
    return *control;
}

// Where a user clicks: on the box of a check box or radio button, which is at the left
// of its text, and in the middle of anything else.
QPoint ClickPoint(const QWidget& control) {
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return {6, control.height() / 2};
    return control.rect().center();
}

}  // namespace

void Click(QWidget& window, const char* controlName) {
    QWidget& control = Find<QWidget>(window, controlName, "control");
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, ClickPoint(control));
}

void Type(QWidget& window, const char* editName, const std::string& text) {
    QWidget& control = Find<QWidget>(window, editName, "edit field");
    auto* edit = qobject_cast<QLineEdit*>(&control);
    // A combo box that is not editable has no line edit, so edit becomes null and the check below
    // reports it.
    if (auto* combo = qobject_cast<QComboBox*>(&control)) edit = combo->lineEdit();
    if (!edit) throw std::runtime_error(std::string("test script: not an edit field: ") + editName);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, QString::fromStdString(text));
}

void Leave(QWidget& window, const char* editName) {
    QLineEdit& edit = Find<QLineEdit>(window, editName, "edit field");
    // The event is delivered directly and handled before sendEvent returns; the application's
    // focus widget does not change.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &out);
}

void Tick(QWidget& window, const char* checkBoxName, bool checked) {
    QAbstractButton& box = Find<QAbstractButton>(window, checkBoxName, "check box");
    // A click toggles the box, so one already in the wanted state must be left alone.
    if (box.isChecked() != checked) QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, ClickPoint(box));
}

void ChooseItem(QWidget& window, const char* comboName, int index) {
    QComboBox& combo = Find<QComboBox>(window, comboName, "combo box");
    if (index < 0 || index >= combo.count()) throw std::runtime_error("test script: no such item");
    combo.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand, even when the index is unchanged.
    emit combo.activated(index);
}

void PressMouse(QWidget& widget, int x, int y, Qt::MouseButton button) {
    QTest::mouseClick(&widget, button, Qt::NoModifier, QPoint(x, y));
}

}  // namespace testing_support
