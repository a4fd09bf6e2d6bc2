#pragma once
// The formula engine: lexer, compiler and evaluator. Plain C++; knows no window.

#include "graph2d/engine/Arithmetic.h"
#include "graph2d/engine/Column.h"
#include "graph2d/engine/Compiler.h"
#include "graph2d/engine/Evaluator.h"
#include "graph2d/engine/Fault.h"
#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Lexer.h"
#include "graph2d/engine/Messages.h"
#include "graph2d/engine/Program.h"
