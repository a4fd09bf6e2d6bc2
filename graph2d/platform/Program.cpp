#include "graph2d/platform/Program.h"

#include "graph2d/platform/QtPlatform.h"
#include "graph2d/platform/TerminationRequest.h"
#include "graph2d/platform/Zoom.h"

#include <QApplication>

namespace graph2d {

int RunProgramWith(int argc, char** argv, const char* title, const std::function<TStartupWindows()>& createWindows) {
    // The plot's pixels are exact only at a whole scale of our choosing (1 unless a
    // projector zoom is asked for), whatever the desktop asks for; this must be settled
    // before the application object exists.
    SetDisplayScale(argc, argv, title);
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    // The plot window is the main window: it ends the program when closed, and the
    // control window only hides. So the last window closing decides nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform;
    SetPlatform(&platform);
    const TTerminationRequests terminationRequests;

    TStartupWindows windows = createWindows();
    for (auto& window : windows) window->show();
    const int code = QApplication::exec();
    while (!windows.empty()) windows.pop_back();  // the later windows first
    SetPlatform(nullptr);
    return code;
}

}  // namespace graph2d
