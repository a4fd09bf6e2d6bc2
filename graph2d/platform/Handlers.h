#pragma once
// The handler boundary, in one place: every handler of a button, a field, a key or the
// mouse runs through RunHandler, and the run state the drawings share lives here too.

#include <exception>
#include <functional>

namespace graph2d {

using THandler = std::function<void()>;

// What a handler does, given where its control is made. Handlers nest when a button is
// pressed while another handler processes messages, so only the kind that may process
// messages is bounded; the way out is never dropped.
enum class THandlerKind {
    Draws,  // draws, waits or opens a dialog: anything that may process messages
    Stops,  // sets a flag the running drawings test, and returns
    Ends,   // ends the program, at once or once no handler runs
};

// Runs one handler; a fault ends it and is shown in the general error box, and the
// program goes on. No exception leaves this function.
// A handler that draws is dropped with a beep when MaxHandlerDepth handlers already
// run, so no click sequence exhausts the stack. Stops and ends run at every depth; they
// process no messages, so they add at most one level, and a reserve beyond the bound
// keeps even a wrongly declared one from nesting without end.
void RunHandler(const THandler& handler, THandlerKind kind = THandlerKind::Draws) noexcept;
inline constexpr int MaxHandlerDepth = 32;
inline constexpr int WayOutReserve = 8;
// How many handlers are running, one inside the other.
int HandlerDepth();

// The run state of the program's drawings. A drawing clears the stop when it starts and
// tests it as it goes; a stop button asks for it. Nested runs share it, so one stop
// ends them all.
void AskStop();
void ClearStop();
bool StopAsked();

// The main window was closed: the program ends once idle, and at once when a drawing or
// a wait is running, since nothing would be left to show it. Acted on at every depth.
void MainWindowClosed();

// Thrown by a test double when the program has ended, to unwind the running handlers.
class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

}  // namespace graph2d
