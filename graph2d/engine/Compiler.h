#pragma once
// The compiler: an operator-precedence translation of the token text into a postfix
// program. Binding, strongest first: a function on its bracket, "^" (left to right),
// "*" and "/", unary minus, "+" and "-".

#include <string>

#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"

namespace graph2d {

// On success program holds the new program and errorText is empty; on failure errorText
// holds "Chybny vyraz" or "Chybne cislo" and program is untouched. A program over 255
// instructions or an operator stack over 255 entries is a CapacityFault.
void CompileExpression(const TFormulaContext& context, const std::string& text, std::string& errorText,
                       TCompiledProgram& program);

}  // namespace graph2d
