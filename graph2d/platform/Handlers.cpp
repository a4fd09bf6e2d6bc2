#include "graph2d/platform/Handlers.h"

#include "graph2d/platform/Platform.h"

namespace graph2d {
namespace {
int depth = 0;
bool stopAsked = false;

struct TDepthGuard {
    TDepthGuard() { ++depth; }
    ~TDepthGuard() { --depth; }
};

// A dropped press is signed with a beep; the beep itself must not throw out.
bool Admitted(THandlerKind kind) noexcept {
    const int bound = kind == THandlerKind::Draws ? MaxHandlerDepth : MaxHandlerDepth + WayOutReserve;
    if (depth < bound) return true;
    try {
        App().Beep();
    } catch (...) {
    }
    return false;
}
}  // namespace

int HandlerDepth() { return depth; }

void AskStop() { stopAsked = true; }
void ClearStop() { stopAsked = false; }
bool StopAsked() { return stopAsked; }

void RunHandler(const THandler& handler, THandlerKind kind) noexcept {
    if (!handler || !Admitted(kind)) return;
    const TDepthGuard guard;
    try {
        try {
            handler();
        } catch (const ProgramEnded&) {
            // The program is over: nothing to report.
        } catch (const std::exception& e) {
            App().ShowFaultBox(e.what());
        } catch (...) {
            App().ShowFaultBox("Unknown error");
        }
    } catch (...) {
        // The box itself failed; nothing sensible is left to do but go on.
    }
}

void MainWindowClosed() {
    const bool running = depth > 0;
    RunHandler(
        [running] {
            if (running)
                App().Finish();
            else
                App().Quit();
        },
        THandlerKind::Ends);
}

}  // namespace graph2d
