#include "graph2d/platform/Platform.h"

#include "graph2d/engine/Fault.h"

#include <cstdio>
#include <cstdlib>

namespace graph2d {
namespace {
Platform* current = nullptr;
int depth = 0;

struct TDepthGuard {
    TDepthGuard() { ++depth; }
    ~TDepthGuard() { --depth; }
};
}  // namespace

int HandlerDepth() { return depth; }

Platform& App() {
    if (!current) {
        std::fputs("no platform installed\n", stderr);
        std::abort();
    }
    return *current;
}

void SetPlatform(Platform* platform) { current = platform; }

namespace {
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

void RunHandler(const std::function<void()>& handler, THandlerKind kind) noexcept {
    if (!Admitted(kind)) return;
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
