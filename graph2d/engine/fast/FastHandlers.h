#pragma once
// The operations of the fast evaluator, one function for each operation and each place
// of its operands.

#include "graph2d/engine/Program.h"

namespace graph2d {

// The function for op with its operands in a and b (None for a unary op), or nullptr
// when there is no such form: the layout then brings the operands into another place.
// The last operation of a program answers its value instead of calling the next one.
// An untested one leaves an overflow as an infinity, for a program of such operations
// only, whose evaluation tests its value at the end (TFastProgram::TestsAtEnd); it
// exists only where TestsOnlyAtEnd. A fused one computes in the pairs' fused form
// (elementary::Mad), only where the processor has it.
TFastHandler FastHandler(TFastOp op, TOperand a, TOperand b, bool last = false, bool untested = false,
                         bool fused = false);

// Whether the operation is made of sums, differences, products and quotients by a
// constant only, so that an infinity among its steps leaves its value infinite or NaN.
bool TestsOnlyAtEnd(TFastOp op, TOperand a, TOperand b);

}  // namespace graph2d
