#pragma once
// The desktop toolkit as the programs get it, for tests of the programs' real windows:
// Qt shows them and delivers the input, but the user's answers to the dialogs are
// scripted, the boxes are recorded instead of waiting for a click, and the ends of the
// program are recorded, so that the test goes on after them. One is made by the main
// for the whole run.

#include "graph2d/platform/Widgets.h"
#include "graph2d/platform/qt/QtToolkit.h"
#include "tests/support/DialogAnswers.h"

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

namespace desktop_support {

class TDesktopToolkit : public graph2d::TQtToolkit {
public:
    TDesktopToolkit(int& argc, char** argv, int zoom);

    std::vector<std::string> Boxes;  // the text of every error and fault box shown
    bool QuitRequested = false;
    bool Finished = false;
    void AnswerSavePng(std::optional<std::string> answer) { pngAnswers_.Push(std::move(answer)); }
    // Forgets what the last test left.
    void Reset();

    // Once the program has ended, the drawing waiting for messages is unwound.
    void ProcessMessages() override;
    void AwaitMessages() override;
    void AwaitMessagesUntil(std::chrono::nanoseconds deadline) override;
    void ShowErrorBox(graph2d::TWindow* parent, const std::string& text) override;
    void ShowFaultBox(const std::string& message) override;
    std::optional<graph2d::TColor> ChooseColor(graph2d::TWindow* parent, graph2d::TColor initial) override;
    std::optional<std::string> ChooseSavePicture(graph2d::TWindow* parent) override;
    std::optional<std::string> ChooseLessonFile(graph2d::TWindow* parent, bool save) override;
    std::optional<std::string> ChooseSavePng(graph2d::TWindow* parent) override;
    void Quit() override { QuitRequested = true; }
    void Finish() override { Finished = true; }

private:
    void UnwindIfEnded() const;
    testing_support::TDialogAnswers<std::optional<std::string>> pngAnswers_{"test: the PNG save dialog has no answer"};
};

// The toolkit the main made.
TDesktopToolkit& Desktop();

// The Qt window that shows a window of the kit; a test fails with an exception without one.
QWidget& ViewOf(const graph2d::TWindow& window);
// The Qt widget of that name in a Qt window, as the kit named the control.
QWidget& Named(const QWidget& window, const char* name);
// The top-level Qt window of that name, e.g. a coordinate readout; none when there is none.
QWidget* TopLevelNamed(const char* name);

}  // namespace desktop_support
