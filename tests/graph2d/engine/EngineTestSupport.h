#pragma once
// Readable forms of the engine's data for one-line test cases, and the loop a whole
// power follows.

#include <charconv>
#include <iterator>
#include <string>

#include "graph2d/engine/Engine.h"

namespace graph2d::testing {

// x^n as the engine's loop forms it: n products, each rounded to a double.
inline double RepeatedProduct(long n, double x) {
    double r = 1;
    for (long k = 0; k < n; ++k) r = static_cast<double>(static_cast<long double>(r) * x);
    return r;
}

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
