#pragma once
// A formula field compiled once for each curve instead of at every point. Evaluating
// it reports what evaluating the field's text would report, at the same moment: a text
// that does not compile gives its message, or its fault, at each evaluation.

#include "graph2d/engine/Program.h"
#include "graph2d/plot/Draw2D.h"

#include <exception>
#include <string>

namespace lumora {

class TCurveFormula {
public:
    explicit TCurveFormula(graph2d::TDraw2D& draw2D) : draw2D_(draw2D) {}

    void Compile(const std::string& text);
    // With the plot window's variables as they are now; a message goes to its ErrorText.
    double Evaluate() const;

private:
    graph2d::TDraw2D& draw2D_;
    graph2d::TCompiledProgram program_;
    std::string compileError_;
    std::exception_ptr compileFault_;
};

}  // namespace lumora
