#pragma once
// A compiled formula: a postfix program of 256 fixed slots, a plain copyable value.

#include <cstdint>
#include <span>
#include <string>

#include "graph2d/engine/FormulaContext.h"

namespace graph2d {

// Instruction codes. Operators, variables and the push use their ASCII characters.
namespace code {
inline constexpr std::uint8_t Push = '$';
inline constexpr std::uint8_t End = '%';
inline constexpr std::uint8_t Add = '+';
inline constexpr std::uint8_t Subtract = '-';
inline constexpr std::uint8_t Multiply = '*';
inline constexpr std::uint8_t Divide = '/';
inline constexpr std::uint8_t Power = '^';
inline constexpr std::uint8_t Negate = 199;
inline constexpr std::uint8_t Sin = 200;
inline constexpr std::uint8_t Cos = 201;
inline constexpr std::uint8_t Exp = 202;
inline constexpr std::uint8_t Ln = 203;
inline constexpr std::uint8_t Arctan = 204;
inline constexpr std::uint8_t Tan = 205;
inline constexpr std::uint8_t Sqr = 206;
inline constexpr std::uint8_t Sqrt = 207;
inline constexpr std::uint8_t Abs = 208;
inline constexpr std::uint8_t Arcsin = 209;
inline constexpr std::uint8_t Arccos = 210;
inline constexpr std::uint8_t Fa = 211;
inline constexpr std::uint8_t Trunc = 212;
}  // namespace code

inline constexpr int ProgramSlots = 256;
inline constexpr int MaxInstructions = ProgramSlots - 1;  // the last slot keeps the end code

struct TInstruction {
    std::uint8_t Code = code::End;
    double Value = 0;  // the constant of a push; 0 elsewhere
};

// The same program laid out for speed. The newest value lives in an accumulator (a
// register) and every operation says where it finds its operands, so no stack pointer
// moves and no depth is checked. Each operation is a function chosen for its operands
// that ends by jumping straight into the next one's (a tail call), which gives the
// branch predictor one jump per operation to learn. Built from the slots by
// PrepareProgram (CompileExpression calls it), only for programs whose stack depth is
// right at every step; anything else runs on the checked interpreter.
enum class TFastOp : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    PowerInt,
    Square,
    Cube,
    Negate,
    Sin,
    Cos,
    Exp,
    Ln,
    Arctan,
    Tan,
    Sqr,
    Sqrt,
    Abs,
    Arcsin,
    Arccos,
    Fa,
    Trunc,
    Quotient,  // a division by a constant that is known to pass the divisor test
    // A term added to or taken from the value before it: v + a * b, v - a * b, v + a / b,
    // v - a / b, each operation rounded as usual. Curves are mostly sums of such terms.
    // v is the accumulator, or the Saved cell when a or b is the accumulator.
    AddProduct,
    SubtractProduct,
    AddQuotient,
    SubtractQuotient,
    Stop,  // answers its operand
    Count
};

// Where an operation finds an operand.
enum class TOperand : std::uint8_t {
    Accumulator,
    Saved,     // an older value the accumulator gave up, in a cell of the evaluator
    Constant,  // the instruction's own number
    Variable,  // read straight from the formula context
    Squared,   // a variable's square or cube, computed where it is used: the powers
    Cubed,     // of x and y are most of what curves are made of
    None,      // the second operand of a unary operation
    Count
};

struct TFastInstruction;
// An operation: it answers the value of the program, or writes the message that
// stopped it into errorText.
using TFastHandler = double (*)(const TFastInstruction* ins, double acc, const TFormulaContext& context, double* cells,
                                std::string& errorText);

// Written whole by the layout; the ones after OpCount are never read, so they are not
// initialised (an evaluation of a temporary program would pay for 12 KB of zeros).
struct TFastInstruction {
    TFastHandler Handler;
    double Constant;
    double TFormulaContext::*Variables[2];  // of the operands A and B
    std::int32_t Exponent;                  // of PowerInt
    std::uint16_t Cell;                     // where a Saved operand A, or the value before a term, waits
    std::uint16_t Save;                     // where an operation that does not read the accumulator first puts it
    TFastOp Op;                             // what Handler does, for tests and dumps
    TOperand A, B;
};

inline constexpr int FastCells = ProgramSlots;  // one per stack depth; the last one is scratch
// Where an operation that answers a message leaves its value, beyond the cells: out of
// the operation's own frame, so that its call of the next one stays a jump.
inline constexpr int ResultCell = FastCells;

struct TFastProgram {
    bool Ready = false;  // false: evaluate the slots with the checked interpreter
    // Made of sums, differences, products and quotients by constants only, whose
    // handlers leave an overflow as an infinity: a value that is no finite number is
    // taken again by the checked interpreter, which faults where it arose.
    bool TestsAtEnd = false;
    std::uint16_t OpCount = 0;
    TFastInstruction Ops[ProgramSlots];  // an operation per slot at most, and the Stop
};

class TCompiledProgram;

// Lays the slots out anew (or marks the layout absent if the program is not well
// formed, so the checked interpreter reports its error at the right step).
void PrepareProgram(TCompiledProgram& program);

// The slots are read freely but written only through SetSlot, which drops the fast
// layout with the write: a layout that no longer matches its slots cannot exist, so
// it cannot run. PrepareProgram lays the new slots out again.
class TCompiledProgram {
public:
    const TInstruction& operator[](int i) const { return slots_[i]; }
    std::span<const TInstruction, ProgramSlots> Slots() const { return slots_; }
    const TFastProgram& Fast() const { return fast_; }

    void SetSlot(int i, const TInstruction& instruction) {
        slots_[i] = instruction;
        fast_.Ready = false;
    }

private:
    friend void PrepareProgram(TCompiledProgram& program);
    TInstruction slots_[ProgramSlots];
    TFastProgram fast_;
};

}  // namespace graph2d
