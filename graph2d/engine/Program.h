#pragma once
// A compiled formula: a postfix program of 256 fixed slots, a plain copyable value.

#include <cstdint>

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

// The same program laid out for speed. The evaluator keeps the newest value in an
// accumulator (a register) and every operation names the frame cells it reads, so it
// keeps no stack pointer and checks no depth. Built from the slots by PrepareProgram
// (CompileExpression calls it) and only for programs whose stack depth is right at
// every step; anything else runs on the checked interpreter.
enum class TFastOp : std::uint8_t {
    Add, Subtract, Multiply, Divide, Power, PowerInt, Square, Cube, Negate,
    Sin, Cos, Exp, Ln, Arctan, Tan, Sqr, Sqrt, Abs, Arcsin, Arccos, Fa, Trunc,
    Stop,  // closes the fast layout, so the evaluator needs no loop counter
};

// Where an operation finds its operands. A binary operation on two cells and a unary
// one on a cell first save the accumulator into Dst (a scratch cell when it is unused).
enum class TFastForm : std::uint8_t {
    Accumulator,  // unary: f(acc); binary: acc op cell B
    Cell,         // unary: f(cell A); binary: cell A op acc
    TwoCells,     // binary: cell A op cell B
};

struct TFastInstruction {
    std::uint8_t Handler = 0;  // TFastOp * 3 + TFastForm
    std::uint16_t Dst = 0, A = 0, B = 0;  // frame cells
    std::int32_t N = 0;                   // the exponent of PowerInt
};

// Frame cells: the variables, the constants, one cell per stack depth, a scratch cell.
namespace frame {
inline constexpr int Variables = 0;  // X Y T R S Z K N, the order of TFormulaContext
inline constexpr int Constants = 8;
inline constexpr int Temporaries = Constants + MaxInstructions;
inline constexpr int Scratch = Temporaries + ProgramSlots;
inline constexpr int Size = Scratch + 1;
}  // namespace frame

struct TFastProgram {
    bool Ready = false;  // false: evaluate the slots with the checked interpreter
    std::uint8_t OpCount = 0;
    std::uint8_t ConstCount = 0;
    std::uint16_t Result = 0;  // the frame cell holding the value at the end
    TFastInstruction Ops[MaxInstructions + 1];
    double Constants[MaxInstructions] = {};
};

struct TCompiledProgram {
    TInstruction Slots[ProgramSlots];
    TFastProgram Fast;  // derived from Slots; call PrepareProgram after editing Slots by hand

    TInstruction& operator[](int i) { return Slots[i]; }
    const TInstruction& operator[](int i) const { return Slots[i]; }
};

// Rebuilds the fast layout from the slots (or marks it absent if the program is not
// well formed, so the checked interpreter reports its error at the right step).
void PrepareProgram(TCompiledProgram& program);

}  // namespace graph2d
