#include "graph2d/platform/Program.h"

#include "graph2d/platform/QtPlatform.h"

#include <QApplication>

namespace graph2d {

int RunProgram(int argc, char** argv, const char* title, const TControlWindowFactory& createControlWindow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    // The plot window is the main window: it ends the program when closed, and the
    // control window only hides. So the last window closing decides nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform;
    SetPlatform(&platform);

    std::unique_ptr<QWidget> controlWindow = createControlWindow();
    controlWindow->show();
    const int code = QApplication::exec();
    controlWindow.reset();
    SetPlatform(nullptr);
    return code;
}

}  // namespace graph2d
