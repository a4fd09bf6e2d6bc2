/*
 * Turns the text of a number field into a double or a 32-bit count. A scan first checks the
 * spelling of the whole text and strips blanks and sign; ReadDecimal then converts the rest, and
 * the sign is put back. The count is cut from that double, so it shares its zero for unreadable
 * text and its overflow fault.
 */
#include "graph2d/kit/PlainNumber.h"

#include "graph2d/engine/Decimal.h"
#include "graph2d/engine/Fault.h"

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
    // Only one sign is taken off, so "--5" leaves "-5", which has no leading digit and is refused.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    std::size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    // Digits on both sides of the point count together: "5." and ".5" pass, "." does not.
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // "2e" and "2e+" are refused whole, not read as 2.
        if (j == s.size() || !IsDigit(s[j])) return {};
        while (j < s.size() && IsDigit(s[j])) ++j;
        i = j;
    }
    return i == s.size() ? s : std::string_view{};
}

}  // namespace

double ReadPlainNumber(const std::string& text) {
    bool negative = false;
    const std::string_view s = Unsigned(text, negative);
    if (s.empty()) return 0;
    const TDecimalRead number = ReadDecimal(s.data(), s.data() + s.size(), true);
    if (!number.Valid || number.End != s.data() + s.size()) return 0;
    if (number.TooLarge) throw OverflowFault();
    const double d = static_cast<double>(negative ? -number.Value : number.Value);
    // A finite number.Value can still become infinite in the cast to double, so the result is
    // tested too.
    if (std::isinf(d)) throw OverflowFault();
    return d;
}

std::int32_t ReadPlainCount(const std::string& text) {
    const double whole = std::trunc(ReadPlainNumber(text));
    // Cutting comes first, so 2147483647.9 passes as 2147483647 while 2147483648 throws. The test
    // must precede the cast, which is undefined outside the range.
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflowFault();
    return static_cast<std::int32_t>(whole);
}

}  // namespace graph2d
