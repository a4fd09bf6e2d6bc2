#pragma once
// The application services every program needs, behind one interface: message
// processing from inside a handler, waits, immediate repaints, the modal boxes and
// dialogs, and the two ways of ending. The Qt implementation runs the programs;
// tests install a scripted double, so no test waits for a person or for real time.

#include "graph2d/raster/Color.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace graph2d {

class Platform {
public:
    virtual ~Platform() = default;

    // Lets the pending window messages be handled once and returns.
    virtual void ProcessMessages() = 0;
    // The same, for a loop that only waits for the user: may sleep until a message comes.
    virtual void AwaitMessages() = 0;
    // A blocking wait in which no message is handled.
    virtual void Sleep(int milliseconds) = 0;
    // Paints the widget now, not when the event loop comes round.
    virtual void Repaint(QWidget& widget) = 0;

    // The clock animations are paced by, and the display's frames per second.
    virtual std::chrono::nanoseconds Now() = 0;
    virtual double RefreshRate() = 0;
    // Handles messages as they come until Now() reaches the deadline.
    virtual void AwaitMessagesUntil(std::chrono::nanoseconds deadline) = 0;

    // The error box: caption "Error", error icon, the text, one "OK" button.
    virtual void ShowErrorBox(QWidget* parent, const std::string& text) = 0;
    // The general error box that reports a fault by its message.
    virtual void ShowFaultBox(const std::string& message) = 0;
    virtual std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) = 0;
    // The file name for a saved picture, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseSavePicture(QWidget* parent) = 0;
    // The file of a lesson to write (save) or to read, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseLessonFile(QWidget* parent, bool save) = 0;
    // The file name for a plot saved as PNG, or nothing when the user cancels; a
    // platform without dialogs always cancels.
    virtual std::optional<std::string> ChooseSavePng(QWidget*) { return std::nullopt; }

    // Ends the program as soon as no handler runs any more.
    virtual void Quit() = 0;
    // Ends the program at once, in the middle of a drawing too.
    virtual void Finish() = 0;
    // The platform's sign that a press was not acted on.
    virtual void Beep() = 0;
};

// The platform the programs talk to; a program or a test installs it before any window.
Platform& App();
void SetPlatform(Platform* platform);

// Thrown by a test double when the program has ended, to unwind the running handlers.
class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// What a handler does, given where its control is made. Handlers nest when a button is
// pressed while another handler processes messages, so only the kind that may process
// messages is bounded; the way out is never dropped.
enum class THandlerKind {
    Draws,  // draws, waits or opens a dialog: anything that may process messages
    Stops,  // sets a flag the running drawings test, and returns
    Ends,   // ends the program, at once or once no handler runs
};

// The handler boundary: runs one handler; a fault ends it and is shown in the general
// error box, and the program goes on. No exception leaves this function.
// A handler that draws is dropped with a beep when MaxHandlerDepth handlers already
// run, so no click sequence exhausts the stack. Stops and ends run at every depth; they
// process no messages, so they add at most one level, and a reserve beyond the bound
// keeps even a wrongly declared one from nesting without end.
void RunHandler(const std::function<void()>& handler, THandlerKind kind = THandlerKind::Draws) noexcept;
inline constexpr int MaxHandlerDepth = 32;
inline constexpr int WayOutReserve = 8;
// How many handlers are running, one inside the other.
int HandlerDepth();

// The main window was closed: the program ends once idle, and at once when a drawing or
// a wait is running, since nothing would be left to show it. Acted on at every depth.
void MainWindowClosed();

}  // namespace graph2d
