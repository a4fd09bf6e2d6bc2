#pragma once
// What the engine reads from the plot window: the eight formula variables and the
// dialect a program chose. The engine knows no window; TDraw2D derives from this.

namespace graph2d {

struct TEngineDialect {               // chosen once when a program sets up its engine
    bool Trunc = false;                // TRUNC and the name letter U (lumora only)
    bool ZeroBasePowerIsZero = false;  // |a| < eps, b not whole -> 0 (vintra only)
};

struct TFormulaContext {
    double VarX = 0, VarY = 0, VarT = 0, VarR = 0, VarS = 0, VarZ = 0, VarK = 0, VarN = 0;
    TEngineDialect Dialect;
};

}  // namespace graph2d
