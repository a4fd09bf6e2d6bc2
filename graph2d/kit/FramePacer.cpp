/*
 * Holds an animation loop to the display's rate by waiting, with messages still handled, until the
 * previous frame is one refresh old.
 */
#include "graph2d/kit/FramePacer.h"

#include "graph2d/platform/Platform.h"

namespace graph2d {

std::chrono::nanoseconds RefreshPeriod() {
    const double rate = App().RefreshRate() > 0 ? App().RefreshRate() : 60.0;
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

void TFramePacer::NextFrame() {
    Platform& app = App();
    app.ProcessMessages();
    if (started_) {
        const auto deadline = last_ + RefreshPeriod();
        if (app.Now() < deadline) app.AwaitMessagesUntil(deadline);
    }
    // Taken after the wait, so a late frame is not caught up by hurrying later ones.
    last_ = app.Now();
    started_ = true;
}

}  // namespace graph2d
