/*
 * Connects control windows to lesson files. Saving formats the controls' state and writes it out;
 * opening passes a bounded read through the parser to the controls and stops at the first problem.
 * Both show a failure in the error box themselves and answer false, so a caller need not report it
 * again.
 */
#include "graph2d/kit/LessonFile.h"

#include "graph2d/kit/Lesson.h"
#include "graph2d/kit/LessonMessages.h"
#include "graph2d/platform/CommandLine.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/raster/WholeFile.h"

#include <fstream>
#include <optional>

namespace graph2d {
namespace {

void Report(const TLessonScope& scope, const TLessonProblem& problem, const std::string& file) {
    TWindow* parent = scope.Windows.empty() ? nullptr : scope.Windows.front();
    App().ShowErrorBox(parent, LessonMessage(problem, file, scope.Language));
}

// The file's bytes, at most one more than a lesson may have, so a larger one is known.
std::optional<std::string> ReadBounded(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // With a limit of 1048576 bytes, a file of exactly that size comes back whole, and a larger
    // one comes back as 1048577 bytes.
    std::string bytes(static_cast<std::size_t>(MaxLessonBytes) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad, so it passes here;
    // gcount then cuts off the unused zeros.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

TLessonRequest LessonOnCommandLine(int argc, const char* const* argv) {
    const std::string_view option = LessonOption;
    const auto [given, value] = LastOption(argc, argv, option);
    if (!given) return {};
    if (!value || value->empty()) return {{}, std::string(option) + " needs a file name; starting without a lesson."};
    return {std::string(*value), {}};
}

bool SaveLesson(const TLessonScope& scope, const std::string& file) {
    const std::string text = FormatLesson(scope.Program, TLessonControls(scope.Windows).State());
    // WriteWholeFile's result tests true on failure, hence the negation.
    const bool saved = !WriteWholeFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!saved) Report(scope, MakeProblem(TLessonFault::NotSaved), file);
    return saved;
}

bool OpenLesson(const TLessonScope& scope, const std::string& file) {
    const std::optional<std::string> bytes = ReadBounded(file);
    if (!bytes) {
        Report(scope, MakeProblem(TLessonFault::Unreadable), file);
        return false;
    }
    const TLessonText text = ParseLesson(*bytes, scope.Program);
    TLessonProblem problem = text.Problem;
    // The controls are consulted only once the whole text has parsed without a problem.
    if (!problem) problem = TLessonControls(scope.Windows).Apply(text.Entries);
    if (problem) Report(scope, problem, file);
    return !problem;
}

void AttachLessonKeys(const TLessonScope& scope) {
    if (TLessonControls(scope.Windows).Empty()) return;
    for (TWindow* window : scope.Windows) {
        // The scope is captured by value, so the handler does not need the caller's object, but
        // the window pointers in it must still be valid when the key is pressed.
        window->AddShortcut('S', [scope, window] {
            if (const auto file = App().ChooseLessonFile(window, true)) SaveLesson(scope, *file);
        });
        window->AddShortcut('O', [scope, window] {
            if (const auto file = App().ChooseLessonFile(window, false)) OpenLesson(scope, *file);
        });
    }
}

}  // namespace graph2d
