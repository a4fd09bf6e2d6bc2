/*
 * Stands in for the user in tests that run on real Qt windows. The constructor registers the
 * toolkit in a file-level pointer, which Desktop() hands to the tests, so one must be made before
 * the first call. The waiting methods delegate to the Qt toolkit and turn a recorded end of the
 * program into an exception, while the box methods append to one shared list. The lookup functions
 * at the end throw for a missing widget, except the top-level search, which returns null.
 */
#include "tests/graph2d/platform/qt/DesktopToolkit.h"

#include "graph2d/platform/qt/QtPeer.h"

#include <QApplication>
#include <QTimer>
#include <stdexcept>

namespace desktop_support {
namespace {

TDesktopToolkit* current = nullptr;

// A wait that no input ends within this time would hang the test: it ends the handler
// with a fault instead, which the test sees as a box.
constexpr int HungAfterMilliseconds = 20'000;

}  // namespace

TDesktopToolkit::TDesktopToolkit(int& argc, char** argv, int zoom)
    : TQtToolkit(argc, argv, {"desktop_tests", graph2d::TLanguage::English, zoom}) {
    current = this;
}

TDesktopToolkit& Desktop() {
    if (!current) throw std::logic_error("test: no desktop toolkit made");
    return *current;
}

// Answers left unused go too, or the next test's save dialog would take them.
void TDesktopToolkit::Reset() {
    Boxes.clear();
    QuitRequested = Finished = false;
    pngAnswers_.Clear();
}

// Only Finished unwinds; QuitRequested alone lets a wait go on.
void TDesktopToolkit::UnwindIfEnded() const {
    if (Finished) throw graph2d::ProgramEnded();
}

void TDesktopToolkit::ProcessMessages() {
    UnwindIfEnded();
    TQtToolkit::ProcessMessages();
    // A handler run by these messages may have called Finish, so the check before them is not
    // enough.
    UnwindIfEnded();
}

void TDesktopToolkit::AwaitMessages() {
    UnwindIfEnded();
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The timeout is itself an event, so it can wake the wait below; the flag tells it from real
    // input.
    QObject::connect(&guard, &QTimer::timeout, [&hung] { hung = true; });
    guard.start(HungAfterMilliseconds);
    TQtToolkit::AwaitMessages();
    if (hung) throw std::runtime_error("test: no input came while the program waited for the user");
    UnwindIfEnded();
}

void TDesktopToolkit::AwaitMessagesUntil(std::chrono::nanoseconds deadline) {
    UnwindIfEnded();
    TQtToolkit::AwaitMessagesUntil(deadline);
    UnwindIfEnded();
}

void TDesktopToolkit::ShowErrorBox(graph2d::TWindow*, const std::string& text) { Boxes.push_back(text); }

void TDesktopToolkit::ShowFaultBox(const std::string& message) { Boxes.push_back(message); }

std::optional<graph2d::TColor> TDesktopToolkit::ChooseColor(graph2d::TWindow*, graph2d::TColor) {
    throw std::runtime_error("test: the colour dialog has no answer");
}

std::optional<std::string> TDesktopToolkit::ChooseSavePicture(graph2d::TWindow*) {
    throw std::runtime_error("test: the save dialog has no answer");
}

std::optional<std::string> TDesktopToolkit::ChooseLessonFile(graph2d::TWindow*, bool) {
    throw std::runtime_error("test: the lesson dialog has no answer");
}

std::optional<std::string> TDesktopToolkit::ChooseSavePng(graph2d::TWindow*) { return pngAnswers_.Take(); }

QWidget& ViewOf(const graph2d::TWindow& window) {
    QWidget* view = graph2d::QtWidget(window);
    if (!view) throw std::runtime_error("test: window " + window.Caption() + " has no Qt window");
    return *view;
}

QWidget& Named(const QWidget& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(name);
    if (!widget) throw std::runtime_error(std::string("test: no Qt widget ") + name);
    return *widget;
}

// Hidden windows are found as well, so a caller must check visibility itself.
QWidget* TopLevelNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

}  // namespace desktop_support
