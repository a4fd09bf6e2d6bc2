#include "graph2d/plot/CoordinateReadout.h"

#include "graph2d/platform/Platform.h"

#include <algorithm>
#include <array>

namespace graph2d {
namespace {

// The windows of the program a readout must not cover: every visible one but the
// readouts themselves.
std::vector<TRect> OtherWindows() {
    std::vector<TRect> others;
    for (const TWindow* w : TWindow::All()) {
        if (!w->Visible() || w->Style() == TWindow::TStyle::ToolTip) continue;
        others.push_back(App().FrameRect(*w));
    }
    return others;
}

bool Clear(const TRect& place, const std::vector<TRect>& others) {
    return std::none_of(others.begin(), others.end(), [&](const TRect& w) { return w.Intersects(place); });
}

}  // namespace

TRect ReadoutPlace(const TRect& plotFrame, TSize size, const std::vector<TRect>& others, const TRect& screen) {
    const std::array<TRect, 4> places = {
        TRect{plotFrame.Left, plotFrame.Bottom() + 1, size.Width, size.Height},
        TRect{plotFrame.Left, plotFrame.Top - size.Height, size.Width, size.Height},
        TRect{plotFrame.Right() + 1, plotFrame.Top, size.Width, size.Height},
        TRect{plotFrame.Left - size.Width, plotFrame.Top, size.Width, size.Height},
    };
    for (const TRect& p : places)
        if (Clear(p, others) && screen.Contains(p)) return p;
    for (const TRect& p : places)
        if (Clear(p, others)) return p;
    return places[0];
}

TCoordinateReadout::TCoordinateReadout(TWindow& plotWindow)
    : TWindow("CoordinateReadout", TStyle::ToolTip), plotWindow_(plotWindow) {
    SetFont(plotWindow.Font());
}

// The place does not follow the pointer: it is sought again only when the readout comes
// up or its text takes another size, not on every move.
void TCoordinateReadout::Show(const std::string& text) {
    const TSize before = Geometry().Size();
    SetCaption(text);
    AdjustSize();
    const TSize size = Geometry().Size();
    if (Visible() && size == before) return;
    const TRect screen = App().ScreenArea().value_or(TRect{});
    const TRect place = ReadoutPlace(App().FrameRect(plotWindow_), size, OtherWindows(), screen);
    Move(place.Left, place.Top);
    if (!Visible()) TWindow::Show();
}

}  // namespace graph2d
