/*
 * Compares App().Now() with the time of the last true answer; refused calls leave it unchanged and
 * postpone nothing.
 */
#include "graph2d/kit/RepaintPacer.h"

#include "graph2d/kit/FramePacer.h"
#include "graph2d/platform/Platform.h"

namespace graph2d {

bool TRepaintPacer::Due() {
    const auto now = App().Now();
    if (started_ && now - last_ < RefreshPeriod()) return false;
    last_ = now;
    started_ = true;
    return true;
}

}  // namespace graph2d
