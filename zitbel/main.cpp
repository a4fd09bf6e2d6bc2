#include "graph2d/platform/Program.h"
#include "zitbel/Unit1.h"

int main(int argc, char** argv) {
    return graph2d::RunProgram(argc, argv, "zitbel", [] { return std::make_unique<zitbel::TForm1>(); });
}
