#include "graph2d/platform/Program.h"
#include "lumora/ControlPanel.h"

int main(int argc, char** argv) { return graph2d::RunProgram<lumora::TControl_Panel>(argc, argv, "lumora"); }
