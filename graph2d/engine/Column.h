#pragma once
// One formula evaluated many times while a single variable changes, as an implicit
// curve's column keeps its x while y runs: every part of the program that does not read
// that variable is evaluated once, and the program that is left reads its value where
// the parts stood. Each of its values is the one the whole program gives, since every
// operation meets the same doubles.

#include <cstdint>
#include <span>
#include <vector>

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

namespace graph2d {

// A fixed program evaluated at many values of its varying variable at once: each
// instruction runs over all of them before the next, so the interpreter's cost is paid
// once per instruction instead of once per value. out[i] is the program's value with
// the variable at values[i], the same double as EvaluateCompiled gives. False where any
// value answers a message (out then holds nothing usable); a fault is thrown as it
// arises, at whichever value meets it first here. Either way the caller evaluates the
// values one by one to learn which failed, and how, in their own order. Without
// handlers or destructors, so that the browser's build pays for no exception handling
// inside; `scratch` keeps its memory from one call to the next.
bool EvaluateColumn(const TFormulaContext& context, const TCompiledProgram& program, std::uint8_t varying,
                    std::span<const double> values, std::span<double> out, std::vector<double>& scratch);

}  // namespace graph2d
