#include "graph2d/platform/Platform.h"

#include "graph2d/platform/Fault.h"

#include <cstdio>
#include <cstdlib>

namespace graph2d {
namespace {
Platform* current = nullptr;
}

Platform& App() {
    if (!current) {
        std::fputs("no platform installed\n", stderr);
        std::abort();
    }
    return *current;
}

void SetPlatform(Platform* platform) { current = platform; }

void RunHandler(const std::function<void()>& handler) noexcept {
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

}  // namespace graph2d
