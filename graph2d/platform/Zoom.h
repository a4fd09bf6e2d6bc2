#pragma once
// Projector zoom: every window shown a whole number of times larger. The backend does
// it: the controls grow with their fonts, the plot's bitmap is copied to the screen as
// blocks of N x N device pixels, and mouse positions arrive divided by N, so the
// handlers still see plot pixels. Without a zoom the scale is 1, as always.

#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Widgets.h"

#include <string>
#include <vector>
namespace graph2d {

inline constexpr int MaxZoom = 8;
inline constexpr const char* ZoomOption = "--zoom";         // --zoom N or --zoom=N
inline constexpr const char* ZoomVariable = "KRIVKY_ZOOM";  // for menu entries and sessions

struct TZoom {
    int Factor = 1;
    std::string Complaint;  // why the value asked for was refused; empty when none was
};

// The last --zoom on the command line decides; without one the variable does (null or
// empty: not set); without either the zoom is 1. A value that is not a whole number
// from 1 to MaxZoom gives 1 and a complaint.
TZoom ChooseZoom(int argc, const char* const* argv, const char* variable);

// Where the windows go at a zoom that fits the screen.
struct TZoomFit {
    int Factor = 1;
    std::vector<TPoint> Positions;  // outer top-left of each window, in designed pixels
};

// The largest factor from asked down to 2 at which every window (its outer rectangle in
// designed pixels) lies within the screen's available area (device pixels), or 1 with
// the designed positions when none does. At the factor found the windows keep their
// designed places when these fit without overlapping; otherwise they stand side by side
// from the area's top-left when that fits, else each is pushed just inside the area.
TZoomFit FitZoom(int asked, const std::vector<TRect>& windows, const TRect& available);

// The program's windows, plot windows too (not the readouts), in an order that does not
// depend on where they live in memory.
std::vector<TWindow*> ProgramWindows();

}  // namespace graph2d
