#pragma once
// One formula evaluated many times while a single variable changes, as an implicit
// curve's column keeps its x while y runs: every part of the program that does not read
// that variable is evaluated once, and the program that is left reads its value where
// the parts stood. Each of its values is the one the whole program gives, since every
// operation meets the same doubles.

#include <cstdint>

#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"

namespace graph2d {

// Writes into `out` the program with every variable but the one of code `varying` read
// from `context` and every part without `varying` evaluated. False, with `out` left
// unusable, where that would change what an evaluation reports: a program without its
// fast layout (the checked evaluator reports its faults step by step), or a fixed part
// that answers a message or throws a fault, which the whole program may meet only after
// a message of its own; evaluate `program` itself then.
bool FixAllBut(const TFormulaContext& context, const TCompiledProgram& program, std::uint8_t varying,
               TCompiledProgram& out);

}  // namespace graph2d
