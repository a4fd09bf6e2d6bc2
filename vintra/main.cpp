/*
 * Hands the vintra panel to RunProgram, whose result becomes the exit code.
 */
#include "graph2d/kit/Program.h"
#include "vintra/ControlPanel.h"

int main(int argc, char** argv) {
    return graph2d::RunProgram<vintra::TControl_Panel>(argc, argv, {"vintra", graph2d::TLanguage::Czech});
}
