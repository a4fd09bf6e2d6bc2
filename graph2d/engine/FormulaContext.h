#pragma once
// A formula context: what the engine reads when it compiles and evaluates, the eight
// formula variables and the dialect a program chose. The engine knows no window;
// TDraw2D derives from this.

#include <cstdint>

namespace graph2d {

struct TEngineDialect {                // chosen once when a program sets up its engine
    bool Trunc = false;                // TRUNC and the name letter U
    bool ZeroBasePowerIsZero = false;  // |a| < eps, b not whole -> 0
};

struct TFormulaContext {
    double VarX = 0, VarY = 0, VarT = 0, VarR = 0, VarS = 0, VarZ = 0, VarK = 0, VarN = 0;
    TEngineDialect Dialect;
};

// The one table of the formula variables. A variable's code is its capital letter: the
// same byte in the typed text (once folded to capitals), the token text and the program.
struct TVariable {
    std::uint8_t Code;
    double TFormulaContext::*Field;
};

inline constexpr TVariable FormulaVariables[] = {
    {'X', &TFormulaContext::VarX}, {'Y', &TFormulaContext::VarY}, {'T', &TFormulaContext::VarT},
    {'R', &TFormulaContext::VarR}, {'S', &TFormulaContext::VarS}, {'Z', &TFormulaContext::VarZ},
    {'K', &TFormulaContext::VarK}, {'N', &TFormulaContext::VarN},
};

// The variable with code c, or nullptr when c names none.
constexpr const TVariable* FindVariable(std::uint8_t c) {
    for (const TVariable& variable : FormulaVariables)
        if (variable.Code == c) return &variable;
    return nullptr;
}

}  // namespace graph2d
