/*
 * Maps an instruction byte to its operation and the number of stack values it takes, which
 * TLayout::Add checks against its depth before laying the step out.
 */
#include "graph2d/engine/Operations.h"

namespace graph2d {

bool DecodeInstruction(std::uint8_t c, TFastOp& op, int& operands) {
    // Indexed by c - code::Sin, so the order must follow the function codes from Sin to Trunc
    // without gaps.
    static constexpr TFastOp Functions[] = {
        TFastOp::Sin,  TFastOp::Cos, TFastOp::Exp,    TFastOp::Ln,     TFastOp::Arctan, TFastOp::Tan,   TFastOp::Sqr,
        TFastOp::Sqrt, TFastOp::Abs, TFastOp::Arcsin, TFastOp::Arccos, TFastOp::Fa,     TFastOp::Trunc,
    };
    operands = 2;
    // A push leaves op unset, so callers test operands first.
    if (c == code::Push || FindVariable(c)) {
        operands = 0;
        return true;
    }
    switch (c) {
        case code::Add:
            op = TFastOp::Add;
            return true;
        case code::Subtract:
            op = TFastOp::Subtract;
            return true;
        case code::Multiply:
            op = TFastOp::Multiply;
            return true;
        case code::Divide:
            op = TFastOp::Divide;
            return true;
        case code::Power:
            op = TFastOp::Power;
            return true;
        case code::Negate:
            op = TFastOp::Negate;
            operands = 1;
            return true;
        default:
            // Keeps the index inside Functions; a rejected byte leaves operands at 2.
            if (c < code::Sin || c > code::Trunc) return false;
            op = Functions[c - code::Sin];
            operands = 1;
            return true;
    }
}

}  // namespace graph2d
