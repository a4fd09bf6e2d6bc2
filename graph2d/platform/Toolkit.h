#pragma once
// The backend that shows the kit's windows and runs their message loop: the desktop's
// (platform/qt) or the browser's. A build links exactly one; programs reach it only
// through RunProgram.

#include "graph2d/platform/Geometry.h"
#include "graph2d/platform/Language.h"
#include "graph2d/platform/Platform.h"

#include <memory>

namespace graph2d {

class TToolkit : public Platform {
public:
    // Handles messages until the program ends; answers the process's exit code.
    virtual int Run() = 0;
    // The screen's area for windows, in device pixels, which a projector zoom must fit.
    virtual TRect DeviceArea() = 0;
};

struct TToolkitStart {
    const char* Title;                        // the application's name
    TLanguage Language = TLanguage::English;  // the toolkit's own dialogs and buttons speak it
    int Zoom = 1;                             // every window shown this many times larger
};

// Starts the toolkit: its application object, its translations for the language, and
// the taking of a termination request (SIGTERM, SIGINT) as the closing of the main window.
std::unique_ptr<TToolkit> MakeToolkit(int& argc, char** argv, const TToolkitStart& start);

}  // namespace graph2d
