/*
 * Moves lessons between files and control windows. Saving formats the state of the scope's
 * controls and writes it out; opening reads, parses and applies it, and a failure either way is
 * shown in the error box. AttachLessonKeys ties both to keys in each window, while
 * LessonOnCommandLine only tells which file was asked for and opens nothing.
 */
#include "graph2d/kit/LessonFile.h"

#include "graph2d/kit/Lesson.h"
#include "graph2d/kit/LessonMessages.h"
#include "graph2d/platform/CommandLine.h"
#include "graph2d/platform/Form.h"
#include "graph2d/platform/Platform.h"
#include "graph2d/raster/WholeFile.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>

namespace graph2d {
namespace {

void Report(const TLessonScope& scope, const TLessonProblem& problem, const std::string& file) {
    // The first window owns the box; without windows it has no parent.
    QWidget* parent = scope.Windows.empty() ? nullptr : scope.Windows.front();
    App().ShowErrorBox(parent, LessonMessage(problem, file, scope.Language));
}

// The file's bytes, at most one more than a lesson may have, so a larger one is known.
std::optional<QByteArray> ReadBounded(const std::string& file) {
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = in.read(static_cast<qint64>(MaxLessonBytes) + 1);
    // A read that fails midway can still return some bytes, so the error is checked before they
    // are used.
    if (in.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

}  // namespace

TLessonRequest LessonOnCommandLine(int argc, const char* const* argv) {
    const std::string_view option = LessonOption;
    const auto [given, value] = LastOption(argc, argv, option);
    if (!given) return {};
    // Both a bare option with nothing after it and an empty value end here, with a complaint and
    // no file.
    if (!value || value->empty()) return {{}, std::string(option) + " needs a file name; starting without a lesson."};
    return {std::string(*value), {}};
}

bool SaveLesson(const TLessonScope& scope, const std::string& file) {
    const std::string text = FormatLesson(scope.Program, TLessonControls(scope.Windows).State());
    // The result of WriteWholeFile counts as true on failure, hence the negation.
    const bool saved =
        !WriteWholeFile(QString::fromStdString(file), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!saved) Report(scope, MakeProblem(TLessonFault::NotSaved), file);
    return saved;
}

bool OpenLesson(const TLessonScope& scope, const std::string& file) {
    const std::optional<QByteArray> bytes = ReadBounded(file);
    if (!bytes) {
        Report(scope, MakeProblem(TLessonFault::Unreadable), file);
        return false;
    }
    const TLessonText text = ParseLesson(std::string_view(bytes->constData(), bytes->size()), scope.Program);
    TLessonProblem problem = text.Problem;
    // The controls are looked at only when the text itself parsed without a problem.
    if (!problem) problem = TLessonControls(scope.Windows).Apply(text.Entries);
    if (problem) Report(scope, problem, file);
    return !problem;
}

void AttachLessonKeys(const TLessonScope& scope) {
    // The controls must exist before this call, or no keys are attached. The list made here is
    // dropped; each save or open collects its own.
    if (TLessonControls(scope.Windows).Empty()) return;
    for (QWidget* window : scope.Windows) {
        // The scope is copied into the handler, so the caller's may go away. The shortcut belongs
        // to its window, and a cancelled dialog gives no file and does nothing.
        Bind(new QShortcut(QKeySequence::Save, window), &QShortcut::activated, [scope, window] {
            if (const auto file = App().ChooseLessonFile(window, true)) SaveLesson(scope, *file);
        });
        Bind(new QShortcut(QKeySequence::Open, window), &QShortcut::activated, [scope, window] {
            if (const auto file = App().ChooseLessonFile(window, false)) OpenLesson(scope, *file);
        });
    }
}

}  // namespace graph2d
