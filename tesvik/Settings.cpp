#include "tesvik/Settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tesvik {

std::optional<std::int32_t> ReadSegmentCount(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Digits or a point must come first: from_chars would also read "inf" and "nan".
    const std::size_t lead = !s.empty() && s.front() == '-' ? 1 : 0;
    if (s.size() <= lead || !(std::isdigit(static_cast<unsigned char>(s[lead])) || s[lead] == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    const double whole = std::trunc(value);
    if (!(whole >= 1 && whole <= MaxSegments)) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

int CountSamples(double x1, double x2, double h, int limit) {
    int n = 0;
    double x = x1;
    do {
        ++n;
        x += h;
    } while (!(x > x2) && n <= limit);
    return n;
}

}  // namespace tesvik
