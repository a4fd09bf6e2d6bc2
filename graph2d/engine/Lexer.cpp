#include "graph2d/engine/Lexer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "graph2d/engine/Messages.h"
#include "graph2d/engine/Program.h"
#include "graph2d/platform/Fault.h"

namespace graph2d {

const TNameEntry NameTable[14] = {
    {"PI", 'P'},       {"SIN", code::Sin},       {"COS", code::Cos},       {"EXP", code::Exp},
    {"LN", code::Ln},  {"ARCTAN", code::Arctan}, {"TAN", code::Tan},       {"SQR", code::Sqr},
    {"SQRT", code::Sqrt}, {"ABS", code::Abs},    {"ARCSIN", code::Arcsin}, {"ARCCOS", code::Arccos},
    {"FA", code::Fa},  {"TRUNC", code::Trunc},
};

namespace {

bool IsIn(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrPoint(char c) { return IsDigit(c) || c == '.'; }
bool IsOperator(char c) { return IsIn(c, "+-*/^"); }
bool IsVariable(char c) { return IsIn(c, "KNRSTXYZ"); }
bool IsNameStart(char c) { return IsIn(c, "ACEFKLNPRSTXYZ"); }
bool IsNameLetter(char c, const TEngineDialect& d) {
    return IsIn(c, "ABCEFIKLNOPQRSTXYZ") || (d.Trunc && c == 'U');
}

// Passes 1 and 2: capitals, decimal commas as points, and nothing outside the alphabet.
bool FoldAndCheck(std::string& s, const TEngineDialect& d) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c == ',')
            c = '.';
        if (!(IsIn(c, "()") || IsOperator(c) || IsDigitOrPoint(c) || IsNameLetter(c, d)))
            return false;
    }
    return true;
}

// The byte a name stands for, or 0 when it is no name here. Functions need their bracket.
char NameCode(const std::string& name, bool bracketFollows, const TEngineDialect& d) {
    if (name.size() == 1)
        return IsVariable(name[0]) ? name[0] : 0;
    for (const TNameEntry& entry : NameTable) {
        if (name != entry.Name || (entry.Code == code::Trunc && !d.Trunc))
            continue;
        if (entry.Code == 'P' || bracketFollows)
            return static_cast<char>(entry.Code);
        return 0;
    }
    return 0;
}

// Passes 3 and 5 in one walk: each element is checked and rewritten at once; the token
// text only counts when the whole walk and the bracket balance succeed.
bool Rewrite(const std::string& s, const TEngineDialect& d, std::string& out) {
    const std::size_t n = s.size();
    int open = 0, close = 0;
    for (std::size_t i = 0; i < n;) {
        const char c = s[i];
        const bool unaryPlace = i == 0 || s[i - 1] == '(';
        if (c == '(' || c == ')') {
            (c == '(' ? open : close) += 1;
            out += c;
        } else if (IsOperator(c)) {
            if (i + 1 < n && (s[i + 1] == ')' || IsOperator(s[i + 1])))
                return false;
            if (c == '-' && unaryPlace)
                out += static_cast<char>(code::Negate);
            else if (!(c == '+' && unaryPlace))
                out += c;
        } else if (c == '.') {
            if (i == 0 || i + 1 >= n || !IsDigitOrPoint(s[i - 1]) || !IsDigitOrPoint(s[i + 1]))
                return false;
            out += c;
        } else if (IsDigit(c)) {
            out += c;
        } else {
            if (!IsNameStart(c))
                return false;
            std::size_t end = i + 1;
            while (end < n && IsNameLetter(s[end], d))
                ++end;
            const char nameCode = NameCode(s.substr(i, end - i), end < n && s[end] == '(', d);
            if (nameCode == 0)
                return false;
            out += nameCode;
            i = end;
            continue;
        }
        ++i;
    }
    return open == close;
}

}  // namespace

bool Tokenize(const std::string& text, const TEngineDialect& dialect, std::string& result) {
    std::string s = text;
    std::string out;
    if (s.empty() || !FoldAndCheck(s, dialect) || !Rewrite(s, dialect, out)) {
        result = messages::BadExpressionCompile;
        return false;
    }
    result = std::move(out);
    return true;
}

namespace {

// A run of digits with at most one point, as a double: correctly rounded to extended
// precision, then to double, independent of the user's locale.
TNumberRead ConvertRun(const char* first, const char* last) {
    TNumberRead read{true, NumberKind, 0, static_cast<int>(last - first)};
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ptr != last || ec == std::errc::invalid_argument) {
        read.Kind = BadNumberKind;
        return read;
    }
    if (ec == std::errc::result_out_of_range) {
        // Beyond the extended range either way: tiny if no digit before the point counts.
        for (const char* p = first; p != last && *p != '.'; ++p)
            if (*p != '0')
                throw OverflowFault();
        return read;  // underflow: the nearest double is 0
    }
    read.Value = static_cast<double>(value);
    if (std::isinf(read.Value))
        throw OverflowFault();
    return read;
}

}  // namespace

TNumberRead ReadNumber(const std::string& tokenText, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > tokenText.size())
        return {};
    const char* first = tokenText.data() + (position - 1);
    const char* end = tokenText.data() + tokenText.size();
    if (!IsDigitOrPoint(*first))
        return {true, static_cast<std::uint8_t>(*first), 0, 0};
    const char* last = first;
    while (last != end && IsDigitOrPoint(*last))
        ++last;
    return ConvertRun(first, last);
}

}  // namespace graph2d
