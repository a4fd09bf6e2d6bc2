/*
 * Answers the Platform interface with Qt's event loop and dialogs, keeping no state of its own;
 * the application object must exist first.
 */
#pragma once
#include "graph2d/platform/Platform.h"

namespace graph2d {

// The platform over Qt Widgets, for the programs as people run them.
class QtPlatform : public Platform {
public:
    void ProcessMessages() override;
    void AwaitMessages() override;
    void Sleep(int milliseconds) override;
    void Repaint(QWidget& widget) override;
    std::chrono::nanoseconds Now() override;
    double RefreshRate() override;
    // Rounds the time left up to whole milliseconds, so 16.2 ms sets a 17 ms timer, and waits
    // again if a message woke it early.
    void AwaitMessagesUntil(std::chrono::nanoseconds deadline) override;
    void ShowErrorBox(QWidget* parent, const std::string& text) override;
    void ShowFaultBox(const std::string& message) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    std::optional<std::string> ChooseSavePicture(QWidget* parent) override;
    std::optional<std::string> ChooseLessonFile(QWidget* parent, bool save) override;
    std::optional<std::string> ChooseSavePng(QWidget* parent) override;
    void Quit() override;
    // Flushes the C streams and leaves without running destructors.
    void Finish() override;
    void Beep() override;
};

}  // namespace graph2d
