#include "graph2d/kit/Program.h"

#include "graph2d/kit/LessonFile.h"
#include "graph2d/kit/Translations.h"
#include "graph2d/platform/QtPlatform.h"
#include "graph2d/platform/TerminationRequest.h"
#include "graph2d/platform/Zoom.h"

#include <QApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <optional>

namespace graph2d {
namespace {

QRect DeviceArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    const auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return {device(area.x()), device(area.y()), device(area.width()), device(area.height())};
}

// Places the windows for the zoom; answers another factor when the program must start
// again at it because this one does not fit the screen.
int FitWindows(int factor, const char* title) {
    if (factor < 2) return factor;
    const std::vector<QWidget*> windows = ProgramWindows();
    std::vector<QRect> rects;
    for (const QWidget* w : windows) rects.push_back(DesignedOuterRect(*w));
    const TZoomFit fit = FitZoom(factor, rects, DeviceArea());
    if (fit.Factor != factor) {
        std::fprintf(stderr, "%s: zoom %d does not fit the screen; using zoom %d.\n", title, factor, fit.Factor);
        return fit.Factor;
    }
    for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->move(fit.Positions[i]);
    return factor;
}

// One run of the application at the factor; none when it must start again at another.
std::optional<int> RunAt(int& factor, int& argc, char** argv, const TProgramInfo& program,
                         const std::function<TStartupWindows()>& createWindows, const TLessonRequest& lesson) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(program.Title);
    const std::unique_ptr<QTranslator> translation = InstallQtTranslation(program.Language);
    // The plot window is the main window: it ends the program when closed, and the
    // control window only hides. So the last window closing decides nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform;
    SetPlatform(&platform);
    const TTerminationRequests terminationRequests;
    TStartupWindows windows = createWindows();
    const int fitting = FitWindows(factor, program.Title);
    std::optional<int> code;
    if (fitting == factor) {
        TLessonScope scope{program.Title, program.Language, {}};
        for (auto& window : windows) scope.Windows.push_back(window.get());
        AttachLessonKeys(scope);
        for (auto& window : windows) window->show();
        if (!lesson.File.empty()) RunHandler([&] { OpenLesson(scope, lesson.File); });
        code = QApplication::exec();
    }
    while (!windows.empty()) windows.pop_back();  // the later windows first
    SetPlatform(nullptr);
    factor = fitting;
    return code;
}

}  // namespace

int RunProgramWith(int argc, char** argv, const TProgramInfo& program,
                   const std::function<TStartupWindows()>& createWindows) {
    // The plot's pixels are exact only at a whole scale of our choosing (1 unless a
    // projector zoom is asked for), whatever the desktop asks for; this must be settled
    // before the application object exists.
    int factor = SetDisplayScale(argc, argv, program.Title);
    const TLessonRequest lesson = LessonOnCommandLine(argc, argv);
    if (!lesson.Complaint.empty()) std::fprintf(stderr, "%s: %s\n", program.Title, lesson.Complaint.c_str());
    // A zoom too large for the screen is known only once the windows exist; the
    // program then starts again at the largest zoom that fits.
    for (;;) {
        if (const std::optional<int> code = RunAt(factor, argc, argv, program, createWindows, lesson)) return *code;
        SetScaleFactor(factor);
    }
}

}  // namespace graph2d
