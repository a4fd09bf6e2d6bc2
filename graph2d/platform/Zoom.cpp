#include "graph2d/platform/Zoom.h"

#include <QByteArray>
#include <QtGlobal>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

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

struct TAsked {
    bool Given = false;
    std::optional<std::string_view> Value;
};

TAsked LastZoomOption(int argc, const char* const* argv) {
    const std::string_view option = ZoomOption;
    TAsked asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == option)
            asked = {true, i + 1 < argc ? std::optional<std::string_view>(argv[++i]) : std::nullopt};
        else if (arg.starts_with(option) && arg[option.size()] == '=')
            asked = {true, arg.substr(option.size() + 1)};
    }
    return asked;
}

}  // namespace

TZoom ChooseZoom(int argc, const char* const* argv, const char* variable) {
    const TAsked asked = LastZoomOption(argc, argv);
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
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.Factor));
    return zoom.Factor;
}

}  // namespace graph2d
