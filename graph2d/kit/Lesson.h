#pragma once
// A lesson is the state of a program's control windows: the text of every edit field,
// every check box and radio button, every chosen colour and chosen list item. The
// controls that hold it registered themselves when they were made (Controls.h); the
// lesson reads and writes them by their names, in the order they were made.

#include "graph2d/kit/LessonText.h"

#include "graph2d/platform/Widgets.h"

#include <vector>

namespace graph2d {

class TLessonControls {
public:
    explicit TLessonControls(const std::vector<TWindow*>& windows);

    bool Empty() const { return controls_.empty(); }
    // Every control as key=value, the key being the control's name.
    TLessonState State() const;
    // Checks every entry against its control and, only when none is refused, sets them
    // all; answers the first problem.
    TLessonProblem Apply(const std::vector<TLessonLine>& entries) const;

private:
    std::vector<TWidget*> controls_;
};

}  // namespace graph2d
