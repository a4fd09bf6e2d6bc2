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

void RunHandler(const std::function<void()>& handler) noexcept {
    if (depth >= MaxHandlerDepth) return;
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
    RunHandler([running] {
        if (running) App().Finish();
        else App().Quit();
    });
}

}  // namespace graph2d
