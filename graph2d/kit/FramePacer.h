#pragma once
// Paces an animation loop that has no wait of its own to the display: a frame is let
// through at most once per display refresh, and messages are processed while it waits,
// so a class sees the motion and the processor idles.

#include <chrono>

namespace graph2d {

// The time one display refresh lasts, from the platform's rate (60 a second when the
// display does not tell).
std::chrono::nanoseconds RefreshPeriod();

class TFramePacer {
public:
    // Processes the pending messages once, then, when the previous frame was let
    // through less than one refresh ago, goes on processing them until it is a refresh old.
    void NextFrame();

private:
    std::chrono::nanoseconds last_{};
    bool started_ = false;
};

}  // namespace graph2d
