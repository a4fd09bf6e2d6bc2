#pragma once
// Readable forms of the engine's data for one-line test cases, and the loop a whole
// power follows.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "graph2d/engine/Engine.h"
#include "tests/support/ReferenceArithmetic.h"

namespace graph2d::testing {

// x^n as the engine's loop forms it: n products, each rounded to a double.
inline double RepeatedProduct(long n, double x) {
    double r = 1;
    for (long k = 0; k < n; ++k) r = static_cast<double>(reference::TReal(r) * x);
    return r;
}

#if defined(__cpp_lib_to_chars)
inline std::string ShowNumber(double v) {
    char buffer[40];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}
#else
// As std::to_chars writes it, for a standard library without it (the web build's): the
// fewest digits that read back as v, fixed unless scientific is shorter (a whole number
// in fixed with all its digits).
inline std::string ShowNumber(double v) {
    char buffer[40];
    if (!std::isfinite(v)) return std::string(buffer, std::snprintf(buffer, sizeof buffer, "%g", v));
    int precision = 1;
    while (precision < 17 &&
           (std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, v), std::strtod(buffer, nullptr) != v))
        ++precision;
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, v);
    const std::string printed = buffer;
    const std::size_t e = printed.find('e');
    const bool negative = printed[0] == '-';
    std::string digits = printed.substr(negative, e - negative);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    const int exponent = std::atoi(printed.c_str() + e + 1);
    std::string scientific = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" +
                             (exponent < 0 ? "-" : "+") + (std::abs(exponent) < 10 ? "0" : "") +
                             std::to_string(std::abs(exponent));
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (static_cast<int>(digits.size()) <= exponent + 1)  // a whole number: all its digits
        fixed = std::string(buffer, std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(v)));
    else
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    return (negative ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
}
#endif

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
    for (const TInstruction& slot : program.Slots()) {
        if (slot.Code == code::End) break;
        if (!out.empty()) out += ' ';
        if (slot.Code == code::Push)
            out += "$" + ShowNumber(slot.Value);
        else if (slot.Code >= 128)
            out += std::to_string(slot.Code);
        else
            out += static_cast<char>(slot.Code);
    }
    return out;
}

// The fast layout as one line: "Multiply x^2 0.0625; AddQuotient y^2 9; Subtract acc 1".
// Operands: acc, saved, a number, a variable, or its square or cube; the last operation
// answers the value (a Stop only appears when the value is no operation's result).
inline std::string DumpFast(const TFastProgram& fast) {
    static const char* const Ops[] = {
        "Add",
        "Subtract",
        "Multiply",
        "Divide",
        "Power",
        "PowerInt",
        "Square",
        "Cube",
        "Negate",
        "Sin",
        "Cos",
        "Exp",
        "Ln",
        "Arctan",
        "Tan",
        "Sqr",
        "Sqrt",
        "Abs",
        "Arcsin",
        "Arccos",
        "Fa",
        "Trunc",
        "Quotient",
        "AddProduct",
        "SubtractProduct",
        "AddQuotient",
        "SubtractQuotient",
        "Stop",
    };
    static_assert(std::size(Ops) == static_cast<std::size_t>(TFastOp::Count));
    const auto variable = [](double TFormulaContext::*v) {
        for (const TVariable& known : FormulaVariables)
            if (known.Field == v) return std::string(1, static_cast<char>(known.Code - 'A' + 'a'));
        return std::string("?");
    };
    const auto operand = [&](const TFastInstruction& ins, TOperand place, int which) -> std::string {
        switch (place) {
            case TOperand::Accumulator:
                return "acc";
            case TOperand::Saved:
                return "saved";
            case TOperand::Constant:
                return ShowNumber(ins.Constant);
            case TOperand::Variable:
                return variable(ins.Variables[which]);
            case TOperand::Squared:
                return variable(ins.Variables[which]) + "^2";
            case TOperand::Cubed:
                return variable(ins.Variables[which]) + "^3";
            default:
                return "";
        }
    };
    if (!fast.Ready) return "(checked)";
    std::string out;
    for (int i = 0; i < fast.OpCount; ++i) {
        const TFastInstruction& ins = fast.Ops[i];
        out += (i ? "; " : "") + std::string(Ops[static_cast<int>(ins.Op)]) + " " + operand(ins, ins.A, 0);
        if (ins.Op == TFastOp::PowerInt)
            out += " " + std::to_string(ins.Exponent);
        else if (ins.B != TOperand::None)
            out += " " + operand(ins, ins.B, 1);
    }
    return out;
}

}  // namespace graph2d::testing
