#include "tests/support/ScriptedPlatform.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>

namespace testing_support {

ScriptedPlatform::ScriptedPlatform() { graph2d::SetPlatform(this); }

ScriptedPlatform::~ScriptedPlatform() { graph2d::SetPlatform(nullptr); }

void ScriptedPlatform::Then(std::function<void()> action) { actions_.push_back(std::move(action)); }

void ScriptedPlatform::Idle(int n) {
    for (int i = 0; i < n; ++i) actions_.push_back([] {});
}

void ScriptedPlatform::RunNext(bool waiting) {
    if (Finished) throw graph2d::ProgramEnded();
    if (--MessageBudget < 0) throw std::runtime_error("test script: the program never stopped processing messages");
    if (actions_.empty()) {
        if (waiting) throw std::runtime_error("test script: no action left while the program waits for the user");
        return;
    }
    auto action = std::move(actions_.front());
    actions_.pop_front();
    action();
    if (Finished) throw graph2d::ProgramEnded();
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

void ScriptedPlatform::ShowErrorBox(QWidget*, const std::string& text) { Boxes.push_back({TShownBox::Error, text}); }

void ScriptedPlatform::ShowFaultBox(const std::string& message) { Boxes.push_back({TShownBox::Fault, message}); }

std::optional<graph2d::TColor> ScriptedPlatform::ChooseColor(QWidget*, graph2d::TColor) {
    if (colorAnswers_.empty()) throw std::runtime_error("test script: the colour dialog has no answer");
    auto answer = colorAnswers_.front();
    colorAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::ChooseSavePicture(QWidget*) {
    if (saveAnswers_.empty()) throw std::runtime_error("test script: the save dialog has no answer");
    auto answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void ScriptedPlatform::Quit() { QuitRequested = true; }

void ScriptedPlatform::Finish() { Finished = true; }

void Click(QWidget& window, const char* buttonName) {
    auto* button = window.findChild<QAbstractButton*>(buttonName);
    if (!button) throw std::runtime_error(std::string("test script: no button ") + buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace testing_support
