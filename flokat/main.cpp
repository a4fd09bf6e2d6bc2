/*
 * Runs flokat's control window as a program and returns RunProgram's result as the exit code.
 */
#include "flokat/ControlPanel.h"
#include "graph2d/kit/Program.h"

int main(int argc, char** argv) { return graph2d::RunProgram<flokat::TControlPanel>(argc, argv, "flokat"); }
