#include "graph2d/platform/Program.h"

#include "graph2d/kit/LessonFile.h"
#include "graph2d/kit/Translations.h"
#include "graph2d/platform/QtPlatform.h"
#include "graph2d/platform/Zoom.h"

#include <QApplication>
#include <cstdio>

namespace graph2d {

int RunProgramWith(int argc, char** argv, const TProgramInfo& program,
                   const std::function<TStartupWindows()>& createWindows) {
    // The plot's pixels are exact only at a whole scale of our choosing (1 unless a
    // projector zoom is asked for), whatever the desktop asks for; this must be settled
    // before the application object exists.
    SetDisplayScale(argc, argv, program.Title);
    const TLessonRequest lesson = ChooseLessonFile(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.Title);
    const std::unique_ptr<QTranslator> translation = InstallQtTranslation(program.Language);
    // The plot window is the main window: it ends the program when closed, and the
    // control window only hides. So the last window closing decides nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform;
    SetPlatform(&platform);

    TStartupWindows windows = createWindows();
    TLessonScope scope{program.Title, program.Language, {}};
    for (auto& window : windows) scope.Windows.push_back(window.get());
    AttachLessonKeys(scope);
    for (auto& window : windows) window->show();
    if (!lesson.Complaint.empty()) std::fprintf(stderr, "%s: %s\n", program.Title, lesson.Complaint.c_str());
    if (!lesson.File.empty()) RunHandler([&] { OpenLesson(scope, lesson.File); });
    const int code = QApplication::exec();
    while (!windows.empty()) windows.pop_back();  // the later windows first
    SetPlatform(nullptr);
    return code;
}

}  // namespace graph2d
