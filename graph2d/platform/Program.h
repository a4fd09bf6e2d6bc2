#pragma once
// The entry point every program shares: the application object, the Qt platform,
// the control window (whose creation prepares the plot window), the message loop.

#include <QWidget>
#include <functional>
#include <memory>

namespace graph2d {

using TControlWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Runs the program until its message loop ends; the result is the process's exit code.
int RunProgram(int argc, char** argv, const char* title, const TControlWindowFactory& createControlWindow);

}  // namespace graph2d
