#include "graph2d/kit/Program.h"

#include "graph2d/kit/LessonFile.h"
#include "graph2d/platform/Toolkit.h"
#include "graph2d/platform/Zoom.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace graph2d {
namespace {

// Places the windows for the zoom; answers another factor when the program must start
// again at it because this one does not fit the screen.
int FitWindows(TToolkit& toolkit, int factor, const char* title) {
    if (factor < 2) return factor;
    const std::vector<TWindow*> windows = ProgramWindows();
    std::vector<TRect> rects;
    for (const TWindow* w : windows) rects.push_back(w->DesignedOuterRect());
    const TZoomFit fit = FitZoom(factor, rects, toolkit.DeviceArea());
    if (fit.Factor != factor) {
        std::fprintf(stderr, "%s: zoom %d does not fit the screen; using zoom %d.\n", title, factor, fit.Factor);
        return fit.Factor;
    }
    for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->Move(fit.Positions[i].X, fit.Positions[i].Y);
    return factor;
}

// One run of the program at the factor; none when it must start again at another.
std::optional<int> RunAt(int& factor, int& argc, char** argv, const TProgramInfo& program,
                         const std::function<TStartupWindows()>& createWindows, const TLessonRequest& lesson) {
    const std::unique_ptr<TToolkit> toolkit = MakeToolkit(argc, argv, {program.Title, program.Language, factor});
    TStartupWindows windows = createWindows();
    const int fitting = FitWindows(*toolkit, factor, program.Title);
    std::optional<int> code;
    if (fitting == factor) {
        TLessonScope scope{program.Title, program.Language, {}};
        for (auto& window : windows) scope.Windows.push_back(window.get());
        AttachLessonKeys(scope);
        for (auto& window : windows) window->Show();
        if (!lesson.File.empty()) RunHandler([&] { OpenLesson(scope, lesson.File); });
        code = toolkit->Run();
    }
    while (!windows.empty()) windows.pop_back();  // the later windows first
    factor = fitting;
    return code;
}

}  // namespace

int RunProgramWith(int argc, char** argv, const TProgramInfo& program,
                   const std::function<TStartupWindows()>& createWindows) {
    // The plot's pixels are exact only at a whole scale of our choosing (1 unless a
    // projector zoom is asked for), whatever the desktop asks for.
    const TZoom zoom = ChooseZoom(argc, argv, std::getenv(ZoomVariable));
    if (!zoom.Complaint.empty()) std::fprintf(stderr, "%s: %s\n", program.Title, zoom.Complaint.c_str());
    int factor = zoom.Factor;
    const TLessonRequest lesson = LessonOnCommandLine(argc, argv);
    if (!lesson.Complaint.empty()) std::fprintf(stderr, "%s: %s\n", program.Title, lesson.Complaint.c_str());
    // A zoom too large for the screen is known only once the windows exist; the
    // program then starts again at the largest zoom that fits.
    for (;;)
        if (const std::optional<int> code = RunAt(factor, argc, argv, program, createWindows, lesson)) return *code;
}

}  // namespace graph2d
