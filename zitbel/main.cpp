/*
 * Hands the command line to RunProgram, whose result becomes the process exit code.
 */
#include "graph2d/kit/Program.h"
#include "zitbel/ControlPanel.h"

int main(int argc, char** argv) { return graph2d::RunProgram<zitbel::TForm1>(argc, argv, "zitbel"); }
