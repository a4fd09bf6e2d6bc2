#pragma once
// The platform as tests see it: a script says what the user does whenever the program
// lets messages be processed and how dialogs answer; a record keeps every box shown.
// Nothing waits for a person or for real time, and a script that runs dry while the
// program waits ends the handler with a fault instead of hanging. No toolkit shows the
// windows: the kit's objects are driven directly, as a backend feeds them input.

#include "graph2d/platform/Platform.h"
#include "graph2d/platform/Widgets.h"
#include "tests/support/DialogAnswers.h"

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
    // The main loop comes round: the actions left run one after the other, with no
    // handler running, until none is left or the program has ended.
    void RunPending();
    void AnswerColor(std::optional<graph2d::TColor> answer) { colorAnswers_.Push(answer); }
    void AnswerSavePicture(std::optional<std::string> answer) { saveAnswers_.Push(answer); }
    void AnswerLessonFile(std::optional<std::string> answer) { lessonAnswers_.Push(answer); }
    void AnswerSavePng(std::optional<std::string> answer) { pngAnswers_.Push(answer); }

    std::vector<TShownBox> Boxes;
    int ProcessCount = 0;
    int AwaitCount = 0;
    int RepaintCount = 0;
    std::vector<int> Sleeps;
    std::vector<bool> LessonDialogs;                 // each lesson dialog shown: true for saving
    std::vector<graph2d::TColor> ColorDialogStarts;  // the colour each colour dialog opened on
    bool QuitRequested = false;
    bool Finished = false;
    int Beeps = 0;
    // The most handlers seen running one inside the other while messages were processed.
    int DeepestNesting = 0;
    // A processing of messages takes every action queued, as the platform does with
    // input queued during a frame; by default it takes one.
    bool TakesAllQueued = false;
    // Processings of messages allowed in one test before the run counts as hung.
    int MessageBudget = 1'000'000;
    // The scripted clock: it moves only when the program waits for a deadline or a
    // script action moves it.
    std::chrono::nanoseconds Clock{0};
    double Refresh = 60;
    std::vector<std::chrono::nanoseconds> PacedWaits;  // the deadlines waited for
    int Copies = 0;                                    // pictures put on the clipboard
    std::optional<graph2d::TRect> Screen;              // the screen's area, where a test gives one

    void ProcessMessages() override;
    void AwaitMessages() override;
    void Sleep(int milliseconds) override;
    void Repaint(graph2d::TWidget& widget) override;
    std::chrono::nanoseconds Now() override { return Clock; }
    double RefreshRate() override { return Refresh; }
    void AwaitMessagesUntil(std::chrono::nanoseconds deadline) override;
    void ShowErrorBox(graph2d::TWindow* parent, const std::string& text) override;
    void ShowFaultBox(const std::string& message) override;
    std::optional<graph2d::TColor> ChooseColor(graph2d::TWindow* parent, graph2d::TColor initial) override;
    std::optional<std::string> ChooseSavePicture(graph2d::TWindow* parent) override;
    std::optional<std::string> ChooseLessonFile(graph2d::TWindow* parent, bool save) override;
    std::optional<std::string> ChooseSavePng(graph2d::TWindow* parent) override;
    void Quit() override;
    void Finish() override;
    void Beep() override { ++Beeps; }
    void CopyPicture(const graph2d::TBitmap24&) override { ++Copies; }
    std::optional<graph2d::TRect> ScreenArea() override { return Screen; }

private:
    void RunNext(bool waiting);
    std::deque<std::function<void()>> actions_;
    TDialogAnswers<std::optional<graph2d::TColor>> colorAnswers_{"test script: the colour dialog has no answer"};
    TDialogAnswers<std::optional<std::string>> saveAnswers_{"test script: the save dialog has no answer"};
    TDialogAnswers<std::optional<std::string>> lessonAnswers_{"test script: the lesson dialog has no answer"};
    TDialogAnswers<std::optional<std::string>> pngAnswers_{"test script: the PNG save dialog has no answer"};
};

// What a user does with the controls of a window, found by their names. Each fails
// the test with an exception when the control is missing or of another kind.

// A click with the left mouse button: buttons, check boxes, radio buttons, colour
// indicators, images (at their middle).
void Click(graph2d::TWidget& window, const char* controlName);
// Replaces the text of an edit field (or an editable combo box) as typed.
void Type(graph2d::TWidget& window, const char* editName, const std::string& text);
// Moves the focus out of a field, which runs its handler for leaving.
void Leave(graph2d::TWidget& window, const char* editName);
// Sets a check box to the state given, by clicking it when it differs.
void Tick(graph2d::TWidget& window, const char* checkBoxName, bool checked);
// Chooses an item of a combo box as a user does from its list.
void ChooseItem(graph2d::TWidget& window, const char* comboName, int index);
// A mouse button pressed (and released) on an image at a pixel of it, e.g. the plot.
void PressMouse(graph2d::TImage& image, int x, int y, graph2d::TMouseButton button = graph2d::TMouseButton::Left);
// The chord Ctrl and a letter pressed in a window.
void PressKeys(graph2d::TWindow& window, char letter);

}  // namespace testing_support
