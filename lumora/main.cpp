/*
 * Runs the program on its two window classes and returns the runner's result as exit code.
 */
#include "graph2d/kit/Program.h"
#include "lumora/ControlPanel.h"
#include "lumora/ExamplesWindow.h"

int main(int argc, char** argv) {
    return graph2d::RunProgram<lumora::TControl_Panel, lumora::TForm1>(argc, argv,
                                                                       {"lumora", graph2d::TLanguage::Czech});
}
