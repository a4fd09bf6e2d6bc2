#pragma once
// The entry point every program shares: the toolkit, the windows a program opens at
// start-up (the control window first, whose creation prepares the plot window), the
// message loop.

#include "graph2d/platform/Language.h"
#include "graph2d/platform/Widgets.h"

#include <functional>
#include <memory>
#include <vector>

namespace graph2d {

using TStartupWindows = std::vector<std::unique_ptr<TWindow>>;

// What a program is called (its application name and the header of its lessons) and
// the language of its texts, which the toolkit's standard dialogs and buttons then speak too.
struct TProgramInfo {
    TProgramInfo(const char* title, TLanguage language = TLanguage::English) : Title(title), Language(language) {}
    const char* Title;
    TLanguage Language;
};

// Runs the program until its message loop ends; the result is the process's exit code.
// createWindows makes the start-up windows in the order they are to be created. The
// command line or the environment may ask for a projector zoom (Zoom.h); the command
// line may name a lesson to start with (LessonFile.h).
int RunProgramWith(int argc, char** argv, const TProgramInfo& program,
                   const std::function<TStartupWindows()>& createWindows);

// One window of each class given, in the order given, each by its default constructor.
template <class... TWindows>
TStartupWindows MakeStartupWindows() {
    TStartupWindows windows;
    (windows.push_back(std::make_unique<TWindows>()), ...);
    return windows;
}

// RunProgram<TControlPanel, TExamples>(argc, argv, {"name", TLanguage::Czech}): the
// windows are created in the order given, each by its default constructor, and shown.
template <class... TWindows>
int RunProgram(int argc, char** argv, const TProgramInfo& program) {
    return RunProgramWith(argc, argv, program, MakeStartupWindows<TWindows...>);
}

}  // namespace graph2d
