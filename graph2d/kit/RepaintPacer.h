#pragma once
// Paces the repaints of a drawing that processes no messages: repainting after every
// step of a fast loop costs far more than the drawing itself, and no one sees more than
// one picture per display refresh. The caller repaints once more when it ends.

#include <chrono>

namespace graph2d {

class TRepaintPacer {
public:
    // True at the first call and then whenever a display refresh has passed since the
    // last call that answered true.
    bool Due();

private:
    std::chrono::nanoseconds last_{};
    bool started_ = false;
};

}  // namespace graph2d
