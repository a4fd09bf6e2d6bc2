#pragma once
// The platform as tests see it: a script says what the user does whenever the program
// lets messages be processed and how dialogs answer; a record keeps every box shown.
// Nothing waits for a person or for real time, and a script that runs dry while the
// program waits ends the handler with a fault instead of hanging.

#include "graph2d/platform/Platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct TShownBox {
    enum Kind { Error, Fault } BoxKind;
    std::string Text;
};

class ScriptedPlatform : public graph2d::Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // The user's next action, run at the next processing of messages.
    void Then(std::function<void()> action);
    // Lets n more processings of messages pass with nothing done.
    void Idle(int n);
    void AnswerColor(std::optional<graph2d::TColor> answer) { colorAnswers_.push_back(answer); }
    void AnswerSavePicture(std::optional<std::string> answer) { saveAnswers_.push_back(answer); }

    std::vector<TShownBox> Boxes;
    int ProcessCount = 0;
    int AwaitCount = 0;
    int RepaintCount = 0;
    std::vector<int> Sleeps;
    bool QuitRequested = false;
    bool Finished = false;
    // Processings of messages allowed in one test before the run counts as hung.
    int MessageBudget = 1'000'000;

    void ProcessMessages() override;
    void AwaitMessages() override;
    void Sleep(int milliseconds) override;
    void Repaint(QWidget& widget) override;
    void ShowErrorBox(QWidget* parent, const std::string& text) override;
    void ShowFaultBox(const std::string& message) override;
    std::optional<graph2d::TColor> ChooseColor(QWidget* parent, graph2d::TColor initial) override;
    std::optional<std::string> ChooseSavePicture(QWidget* parent) override;
    void Quit() override;
    void Finish() override;

private:
    void RunNext(bool waiting);
    std::deque<std::function<void()>> actions_;
    std::deque<std::optional<graph2d::TColor>> colorAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
};

// Clicks a button of a window by its control name, as the user would with the mouse.
void Click(QWidget& window, const char* buttonName);

}  // namespace testing_support
