#pragma once
// The lexer: checks a typed formula and rewrites it into a token text in which every
// function name is one byte (NameTable), unary minus is code 199 and unary plus is gone.

#include <cstdint>
#include <string>

#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"

namespace graph2d {

struct TNameEntry {
    const char* Name;
    std::uint8_t Code;
};

// The multi-letter names (the variables are FormulaVariables); PI stands for a number.
inline constexpr TNameEntry NameTable[] = {
    {"PI", 'P'},          {"SIN", code::Sin},       {"COS", code::Cos},       {"EXP", code::Exp},
    {"LN", code::Ln},     {"ARCTAN", code::Arctan}, {"TAN", code::Tan},       {"SQR", code::Sqr},
    {"SQRT", code::Sqrt}, {"ABS", code::Abs},       {"ARCSIN", code::Arcsin}, {"ARCCOS", code::Arccos},
    {"FA", code::Fa},     {"TRUNC", code::Trunc},
};

// TRUNC only counts in the dialect that has it.
constexpr bool InDialect(const TNameEntry& entry, const TEngineDialect& dialect) {
    return entry.Code != code::Trunc || dialect.Trunc;
}

// On success answers true and leaves the token text in result; otherwise answers false
// and leaves "Chybny vyraz" there.
bool Tokenize(const std::string& text, const TEngineDialect& dialect, std::string& result);

inline constexpr std::uint8_t NumberKind = '$';
inline constexpr std::uint8_t BadNumberKind = '#';

struct TNumberRead {
    bool Found = false;     // false when position lies beyond the token text
    std::uint8_t Kind = 0;  // '$' a number, '#' a digit run that is no number, else the byte itself
    double Value = 0;       // set for '$'
    int Length = 0;         // set for '$' and '#'
};

// Reads the element at the 1-based position of a token text. A digit run is converted
// in extended precision and rounded to a double, in the C locale; one beyond the range
// of a double is an OverflowFault.
TNumberRead ReadNumber(const std::string& tokenText, int position);

}  // namespace graph2d
