/*
 * Hands the tesvik panel to RunProgram, whose result becomes the exit code.
 */
#include "graph2d/kit/Program.h"
#include "tesvik/ControlPanel.h"

int main(int argc, char** argv) {
    return graph2d::RunProgram<tesvik::TControl_Panel>(argc, argv, {"tesvik", graph2d::TLanguage::Czech});
}
