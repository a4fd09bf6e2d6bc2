/*
 * Turns a zoom request into a checked factor, then searches for the largest factor whose windows
 * fit the screen. ChooseZoom settles the request from the option or the variable, and Judge turns
 * bad text into factor 1 with a complaint. FitZoom steps down from the factor it is given, with
 * AreaAt shrinking the screen to designed pixels and PlaceAt trying positions in it. Positions
 * come back in the order of the windows passed in.
 */
#include "graph2d/platform/Zoom.h"

#include "graph2d/platform/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>

namespace graph2d {
namespace {

// The whole text must be the number: "3x" stops before the end, while "" and a value too large for
// int set the error.
std::optional<int> WholeZoom(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > MaxZoom) return std::nullopt;
    return value;
}

// text is empty when the option ended the command line without its value.
TZoom Judge(std::string_view source, std::optional<std::string_view> text) {
    if (text)
        if (const std::optional<int> factor = WholeZoom(*text)) return {*factor, {}};
    std::string complaint = std::string(source) + " needs a whole number from 1 to " + std::to_string(MaxZoom);
    if (text) complaint += ", not \"" + std::string(*text) + "\"";
    return {1, complaint + "; starting at normal size."};
}

// The area in designed pixels at a factor: whole designed pixels inside the device area.
TRect AreaAt(const TRect& available, int factor) {
    // Integer division truncates toward zero, so each sign needs its own form. At factor 3 an edge
    // at 10 becomes 4 (device 12), and one at -10 becomes -3 (device -9), both inside.
    const auto up = [factor](int v) { return v >= 0 ? (v + factor - 1) / factor : -(-v / factor); };
    const auto down = [factor](int v) { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); };
    const int left = up(available.Left), top = up(available.Top);
    return {left, top, down(available.Left + available.Width) - left, down(available.Top + available.Height) - top};
}

bool Overlap(const std::vector<TRect>& windows) {
    for (std::size_t i = 0; i < windows.size(); ++i)
        for (std::size_t j = i + 1; j < windows.size(); ++j)
            if (windows[i].Intersects(windows[j])) return true;
    return false;
}

// Side by side in the order of their designed left edges, or none when the row is too wide.
std::optional<std::vector<TPoint>> InARow(const std::vector<TRect>& windows, const TRect& area) {
    // Sorts indices, not windows, so each position lands in its own window's slot.
    std::vector<std::size_t> order(windows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return windows[a].Left < windows[b].Left; });
    std::vector<TPoint> positions(windows.size());
    int left = area.Left;
    for (std::size_t i : order) {
        positions[i] = {left, area.Top};
        left += windows[i].Width;
    }
    // A row ending exactly on the area's right edge still fits. Heights are not checked here
    // because PlaceAt has already refused windows that are too tall.
    if (left > area.Left + area.Width) return std::nullopt;
    return positions;
}

std::optional<std::vector<TPoint>> PlaceAt(const std::vector<TRect>& windows, const TRect& area) {
    std::vector<TPoint> designed, pushed;
    bool inside = true;
    for (const TRect& w : windows) {
        // This also keeps the clamps below valid, as their upper bound would otherwise fall under
        // the lower one.
        if (w.Width > area.Width || w.Height > area.Height) return std::nullopt;
        inside = inside && area.Contains(w);
        designed.push_back(w.TopLeft());
        pushed.push_back({std::clamp(w.Left, area.Left, area.Left + area.Width - w.Width),
                          std::clamp(w.Top, area.Top, area.Top + area.Height - w.Height)});
    }
    if (inside && !Overlap(windows)) return designed;
    if (auto row = InARow(windows, area)) return row;
    return pushed;
}

}  // namespace

TZoomFit FitZoom(int asked, const std::vector<TRect>& windows, const TRect& available) {
    // When asked is 1 or less the loop is skipped, and factor 1 is returned without a check
    // against the area.
    for (int factor = asked; factor >= 2; --factor)
        if (auto positions = PlaceAt(windows, AreaAt(available, factor))) return {factor, *positions};
    TZoomFit fit;
    for (const TRect& w : windows) fit.Positions.push_back(w.TopLeft());
    return fit;
}

std::vector<TWindow*> ProgramWindows() {
    std::vector<TWindow*> windows;
    for (TWindow* w : TWindow::All())
        if (w->Style() != TWindow::TStyle::ToolTip) windows.push_back(w);
    const auto key = [](const TWindow* w) {
        const TRect& g = w->Geometry();
        return std::tuple(w->Caption(), g.Left, g.Top, g.Width, g.Height);
    };
    std::sort(windows.begin(), windows.end(), [&](auto a, auto b) { return key(a) < key(b); });
    return windows;
}

TZoom ChooseZoom(int argc, const char* const* argv, const char* variable) {
    const TOptionValue asked = LastOption(argc, argv, ZoomOption);
    // A given option is final: even a refused value does not fall back to the variable.
    if (asked.Given) return Judge(ZoomOption, asked.Value);
    if (variable && *variable) return Judge(ZoomVariable, std::string_view(variable));
    return {};
}

}  // namespace graph2d
