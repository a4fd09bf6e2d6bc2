#include "graph2d/kit/PlainNumber.h"

#include "graph2d/engine/Fault.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace graph2d {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without its blanks and sign, when it spells digits, at most one point with
// a digit on some side of it, and an optional exponent; otherwise empty.
std::string_view Unsigned(std::string_view s, bool& negative) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    std::size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j == s.size() || !IsDigit(s[j])) return {};
        while (j < s.size() && IsDigit(s[j])) ++j;
        i = j;
    }
    return i == s.size() ? s : std::string_view{};
}

// Whether a number out of the extended range is too large (rather than too small):
// the decimal place of its first significant digit plus its exponent.
bool TooLarge(std::string_view s) {
    long long place = 0;
    bool seenPoint = false, significant = false;
    std::size_t i = 0;
    for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (!significant && s[i] == '0') {
            if (seenPoint) --place;
            continue;
        }
        significant = true;
        if (!seenPoint) ++place;
    }
    if (!significant) return false;
    long long exponent = 0;
    bool negative = false;
    if (i < s.size()) {
        ++i;  // the 'e'
        if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
        for (; i < s.size() && exponent < 1'000'000; ++i) exponent = exponent * 10 + (s[i] - '0');
    }
    return place + (negative ? -exponent : exponent) > 0;
}

}  // namespace

double ReadPlainNumber(const std::string& text) {
    bool negative = false;
    const std::string_view s = Unsigned(text, negative);
    if (s.empty()) return 0;
    long double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (TooLarge(s)) throw OverflowFault();
        value = 0;
    } else if (error != std::errc{} || end != s.data() + s.size()) {
        return 0;
    }
    const double d = static_cast<double>(negative ? -value : value);
    if (std::isinf(d)) throw OverflowFault();
    return d;
}

std::int32_t ReadPlainCount(const std::string& text) {
    const double whole = std::trunc(ReadPlainNumber(text));
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflowFault();
    return static_cast<std::int32_t>(whole);
}

}  // namespace graph2d
