#include "graph2d/platform/Zoom.h"

#include "graph2d/platform/CommandLine.h"
#include "graph2d/platform/Form.h"

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>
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
QRect AreaAt(const QRect& available, int factor) {
    const auto up = [factor](int v) { return v >= 0 ? (v + factor - 1) / factor : -(-v / factor); };
    const auto down = [factor](int v) { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); };
    const int left = up(available.left()), top = up(available.top());
    return {left, top, down(available.left() + available.width()) - left,
            down(available.top() + available.height()) - top};
}

bool Overlap(const std::vector<QRect>& windows) {
    for (std::size_t i = 0; i < windows.size(); ++i)
        for (std::size_t j = i + 1; j < windows.size(); ++j)
            if (windows[i].intersects(windows[j])) return true;
    return false;
}

// Side by side in the order of their designed left edges, or none when the row is too wide.
std::optional<std::vector<QPoint>> InARow(const std::vector<QRect>& windows, const QRect& area) {
    std::vector<std::size_t> order(windows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return windows[a].left() < windows[b].left(); });
    std::vector<QPoint> positions(windows.size());
    int left = area.left();
    for (std::size_t i : order) {
        positions[i] = {left, area.top()};
        left += windows[i].width();
    }
    if (left > area.left() + area.width()) return std::nullopt;
    return positions;
}

std::optional<std::vector<QPoint>> PlaceAt(const std::vector<QRect>& windows, const QRect& area) {
    std::vector<QPoint> designed, pushed;
    bool inside = true;
    for (const QRect& w : windows) {
        if (w.width() > area.width() || w.height() > area.height()) return std::nullopt;
        inside = inside && area.contains(w);
        designed.push_back(w.topLeft());
        pushed.emplace_back(std::clamp(w.left(), area.left(), area.left() + area.width() - w.width()),
                            std::clamp(w.top(), area.top(), area.top() + area.height() - w.height()));
    }
    if (inside && !Overlap(windows)) return designed;
    if (auto row = InARow(windows, area)) return row;
    return pushed;
}

}  // namespace

TZoomFit FitZoom(int asked, const std::vector<QRect>& windows, const QRect& available) {
    for (int factor = asked; factor >= 2; --factor)
        if (auto positions = PlaceAt(windows, AreaAt(available, factor))) return {factor, *positions};
    TZoomFit fit;
    for (const QRect& w : windows) fit.Positions.push_back(w.topLeft());
    return fit;
}

std::vector<QWidget*> ProgramWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window) windows.push_back(w);
    const auto key = [](const QWidget* w) {
        return std::tuple(w->windowTitle(), w->x(), w->y(), w->width(), w->height());
    };
    std::sort(windows.begin(), windows.end(), [&](auto a, auto b) { return key(a) < key(b); });
    return windows;
}

// The frame is the designed one, not the desktop's: under a zoom it is counted N times,
// which leaves room for any desktop's frame.
QRect DesignedOuterRect(const QWidget& window) {
    const bool frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
    return {window.pos(), window.size() + (frameless ? QSize() : QSize(FrameWidth, FrameHeight))};
}

void SetScaleFactor(int factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor)); }

TZoom ChooseZoom(int argc, const char* const* argv, const char* variable) {
    const TOptionValue asked = LastOption(argc, argv, ZoomOption);
    if (asked.Given) return Judge(ZoomOption, asked.Value);
    if (variable && *variable) return Judge(ZoomVariable, std::string_view(variable));
    return {};
}

int SetDisplayScale(int argc, const char* const* argv, const char* title) {
    const TZoom zoom = ChooseZoom(argc, argv, std::getenv(ZoomVariable));
    if (!zoom.Complaint.empty()) std::fprintf(stderr, "%s: %s\n", title, zoom.Complaint.c_str());
    // The desktop's own scaling stays off: its factors need not be whole, and any
    // factor but a whole one would blur the plot's pixels. Ours is the only one.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    SetScaleFactor(zoom.Factor);
    return zoom.Factor;
}

// Qt gives a widget its position rounded to whole logical pixels. Under a projector
// zoom a device pixel lies a fraction between them, and rounding would hand the right
// and lower half of every magnified pixel to its neighbour. The position in the window
// keeps the fraction: put back what was rounded away, then round down.
QPoint PixelUnderMouse(const QMouseEvent& mouse) {
    const QPointF scene = mouse.scenePosition();
    const QPointF exact = mouse.position() + (scene - QPointF(scene.toPoint()));
    return {static_cast<int>(std::floor(exact.x())), static_cast<int>(std::floor(exact.y()))};
}

}  // namespace graph2d
