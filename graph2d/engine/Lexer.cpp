#include "graph2d/engine/Lexer.h"

#include <cmath>
#include <cstring>

#include "graph2d/engine/Decimal.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/engine/Messages.h"
#include "graph2d/engine/Program.h"

namespace graph2d {

namespace {

// Which bytes may begin a name and which may appear in one, taken from the tables of
// names and variables so that the checks cannot disagree with them.
struct TNameAlphabet {
    bool Start[256] = {};
    bool Letter[256] = {};
};

constexpr TNameAlphabet MakeAlphabet(const TEngineDialect& d) {
    TNameAlphabet alphabet;
    for (const TVariable& variable : FormulaVariables)
        alphabet.Start[variable.Code] = alphabet.Letter[variable.Code] = true;
    for (const TNameEntry& entry : NameTable) {
        if (!InDialect(entry, d)) continue;
        alphabet.Start[static_cast<unsigned char>(entry.Name[0])] = true;
        for (const char* p = entry.Name; *p != '\0'; ++p) alphabet.Letter[static_cast<unsigned char>(*p)] = true;
    }
    return alphabet;
}

constexpr TNameAlphabet Alphabets[2] = {MakeAlphabet({.Trunc = false}), MakeAlphabet({.Trunc = true})};

bool IsIn(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrPoint(char c) { return IsDigit(c) || c == '.'; }
bool IsOperator(char c) { return IsIn(c, "+-*/^"); }
bool IsNameStart(char c, const TEngineDialect& d) { return Alphabets[d.Trunc].Start[static_cast<unsigned char>(c)]; }
bool IsNameLetter(char c, const TEngineDialect& d) { return Alphabets[d.Trunc].Letter[static_cast<unsigned char>(c)]; }

// Capitals, decimal commas as points, and nothing outside the alphabet.
bool FoldAndCheck(std::string& s, const TEngineDialect& d) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
        if (!(IsIn(c, "()") || IsOperator(c) || IsDigitOrPoint(c) || IsNameLetter(c, d))) return false;
    }
    return true;
}

// The byte a name stands for, or 0 when it is no name here. Functions need their bracket.
char NameCode(const std::string& name, bool bracketFollows, const TEngineDialect& d) {
    if (name.size() == 1) return FindVariable(static_cast<unsigned char>(name[0])) ? name[0] : 0;
    for (const TNameEntry& entry : NameTable) {
        if (name != entry.Name || !InDialect(entry, d)) continue;
        if (entry.Code == 'P' || bracketFollows) return static_cast<char>(entry.Code);
        return 0;
    }
    return 0;
}

// One walk checks each element and rewrites it at once; the token text only counts
// when the whole walk and the bracket balance succeed.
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
            if (i + 1 < n && (s[i + 1] == ')' || IsOperator(s[i + 1]))) return false;
            if (c == '-' && unaryPlace)
                out += static_cast<char>(code::Negate);
            else if (!(c == '+' && unaryPlace))
                out += c;
        } else if (c == '.') {
            if (i == 0 || i + 1 >= n || !IsDigitOrPoint(s[i - 1]) || !IsDigitOrPoint(s[i + 1])) return false;
            out += c;
        } else if (IsDigit(c)) {
            out += c;
        } else {
            if (!IsNameStart(c, d)) return false;
            std::size_t end = i + 1;
            while (end < n && IsNameLetter(s[end], d)) ++end;
            const char nameCode = NameCode(s.substr(i, end - i), end < n && s[end] == '(', d);
            if (nameCode == 0) return false;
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
    const TDecimalRead number = ReadDecimal(first, last, false);
    if (!number.Valid || number.End != last) {
        read.Kind = BadNumberKind;
        return read;
    }
    if (number.TooLarge) throw OverflowFault();
    read.Value = static_cast<double>(number.Value);
    if (std::isinf(read.Value)) throw OverflowFault();
    return read;
}

}  // namespace

TNumberRead ReadNumber(const std::string& tokenText, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > tokenText.size()) return {};
    const char* first = tokenText.data() + (position - 1);
    const char* end = tokenText.data() + tokenText.size();
    if (!IsDigitOrPoint(*first)) return {true, static_cast<std::uint8_t>(*first), 0, 0};
    const char* last = first;
    while (last != end && IsDigitOrPoint(*last)) ++last;
    return ConvertRun(first, last);
}

}  // namespace graph2d
