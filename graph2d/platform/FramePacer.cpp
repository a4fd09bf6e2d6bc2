/*
 * Holds an animation loop to one frame per display refresh, handling messages while it waits.
 */
#include "graph2d/platform/FramePacer.h"

#include "graph2d/platform/Platform.h"

namespace graph2d {

void TFramePacer::NextFrame() {
    Platform& app = App();
    app.ProcessMessages();
    if (started_) {
        const double rate = app.RefreshRate() > 0 ? app.RefreshRate() : 60.0;
        const auto period = std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
        const auto deadline = last_ + period;
        if (app.Now() < deadline) app.AwaitMessagesUntil(deadline);
    }
    // Read after the wait, so a late frame shifts the schedule instead of hurrying later ones.
    last_ = app.Now();
    started_ = true;
}

}  // namespace graph2d
