#pragma once
// The entry point every program shares: the application object, the Qt platform,
// the windows a program opens at start-up (the control window first, whose creation
// prepares the plot window), the message loop.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace graph2d {

using TStartupWindows = std::vector<std::unique_ptr<QWidget>>;

// Runs the program until its message loop ends; the result is the process's exit code.
// createWindows makes the start-up windows in the order they are to be created. The
// command line or the environment may ask for a projector zoom (Zoom.h).
int RunProgramWith(int argc, char** argv, const char* title, const std::function<TStartupWindows()>& createWindows);

// RunProgram<TControlPanel, TExamples>(argc, argv, "name"): the windows are created in
// the order given, each by its default constructor, and shown.
template <class... TWindows>
int RunProgram(int argc, char** argv, const char* title) {
    return RunProgramWith(argc, argv, title, [] {
        TStartupWindows windows;
        (windows.push_back(std::make_unique<TWindows>()), ...);
        return windows;
    });
}

}  // namespace graph2d
