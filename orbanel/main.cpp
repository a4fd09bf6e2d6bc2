/*
 * Runs the orbanel control window in Czech and returns RunProgram's result.
 */
#include "graph2d/kit/Program.h"
#include "orbanel/ControlPanel.h"

int main(int argc, char** argv) {
    return graph2d::RunProgram<orbanel::TControl_Panel>(argc, argv, {"orbanel", graph2d::TLanguage::Czech});
}
