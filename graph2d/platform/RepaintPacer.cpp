/*
 * Limits repaints to the display's rate by telling the caller whether a refresh period has passed.
 */
#include "graph2d/platform/RepaintPacer.h"

#include "graph2d/platform/Platform.h"

namespace graph2d {

bool TRepaintPacer::Due() {
    Platform& app = App();
    const auto now = app.Now();
    if (started_) {
        const double rate = app.RefreshRate() > 0 ? app.RefreshRate() : 60.0;
        if (now - last_ < std::chrono::nanoseconds(static_cast<long long>(1e9 / rate))) return false;
    }
    // Only a granted repaint moves the mark; refused calls must not postpone the next one.
    last_ = now;
    started_ = true;
    return true;
}

}  // namespace graph2d
