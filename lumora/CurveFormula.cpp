/*
 * Compile keeps the outcome as a program, a message or a fault, and Evaluate looks for the fault,
 * then the message, before it runs the program.
 */
#include "lumora/CurveFormula.h"

#include "graph2d/engine/Compiler.h"
#include "graph2d/engine/Evaluator.h"
#include "graph2d/engine/Fault.h"

namespace lumora {

void TCurveFormula::Compile(const std::string& text) {
    // A fault kept from an earlier text would otherwise be rethrown for this one.
    compileFault_ = nullptr;
    try {
        graph2d::CompileExpression(draw2D_, text, compileError_, program_);
    } catch (const graph2d::Fault&) {
        compileFault_ = std::current_exception();  // raised where the first point is evaluated
    }
}

double TCurveFormula::Evaluate() const {
    if (compileFault_) std::rethrow_exception(compileFault_);
    if (!compileError_.empty()) {
        draw2D_.ErrorText = compileError_;
        // Only a filler: the caller tells failure by ErrorText.
        return 0;
    }
    draw2D_.ErrorText.clear();  // as a successful compilation leaves it
    return graph2d::EvaluateCompiled(draw2D_, program_, draw2D_.ErrorText);
}

}  // namespace lumora
