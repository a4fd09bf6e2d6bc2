#pragma once
// The operations of the fast evaluator, one function for each operation and each place
// of its operands.

#include "graph2d/engine/Program.h"

namespace graph2d {

// The function for op with its operands in a and b (None for a unary op), or nullptr
// when there is no such form: the layout then brings the operands into another place.
// The last operation of a program answers its value instead of calling the next one.
TFastHandler FastHandler(TFastOp op, TOperand a, TOperand b, bool last = false);

}  // namespace graph2d
