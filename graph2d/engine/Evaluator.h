#pragma once
// The evaluator: runs a compiled program with the current variables and answers one
// number, or leaves a message in errorText (the returned value then means nothing).

#include <string>

#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"

namespace graph2d {

// A pending compile message ("Chybny vyraz", "Chybne cislo") makes it return at once
// and stays; any other pending message is cleared first.
double EvaluateCompiled(const TFormulaContext& context, const TCompiledProgram& program, std::string& errorText);

// CompileExpression into a temporary program, then EvaluateCompiled; nothing is kept.
double EvaluateExpression(const TFormulaContext& context, const std::string& text, std::string& errorText);

// The step-by-step evaluator with its stack checks, for programs the fast layout does not
// cover. Same values and messages; exposed so tests and the fuzzer can compare the two.
double EvaluateChecked(const TFormulaContext& context, const TCompiledProgram& program, std::string& errorText);

}  // namespace graph2d
