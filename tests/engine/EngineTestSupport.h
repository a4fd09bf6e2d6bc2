#pragma once
// Readable forms of the engine's data for one-line test cases.

#include <charconv>
#include <string>

#include "graph2d/engine/Engine.h"

namespace graph2d::testing {

inline std::string ShowNumber(double v) {
    char buffer[40];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// Token text with the one-byte codes spelled as <199>, <200>, ...
inline std::string ShowTokens(const std::string& tokens) {
    std::string out;
    for (unsigned char c : tokens)
        out += c >= 128 ? "<" + std::to_string(c) + ">" : std::string(1, static_cast<char>(c));
    return out;
}

// A program as one line: "$2 $3 ^ 199"; the end code is not shown.
inline std::string DumpProgram(const TCompiledProgram& program) {
    std::string out;
    for (const TInstruction& slot : program.Slots) {
        if (slot.Code == code::End)
            break;
        if (!out.empty())
            out += ' ';
        if (slot.Code == code::Push)
            out += "$" + ShowNumber(slot.Value);
        else if (slot.Code >= 128)
            out += std::to_string(slot.Code);
        else
            out += static_cast<char>(slot.Code);
    }
    return out;
}

}  // namespace graph2d::testing
