/*
 * Runs the nodrel control window and returns RunProgram's result as exit status.
 */
#include "graph2d/kit/Program.h"
#include "nodrel/ControlPanel.h"

int main(int argc, char** argv) { return graph2d::RunProgram<nodrel::TControl_Panel>(argc, argv, "nodrel"); }
