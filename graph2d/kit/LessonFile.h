#pragma once
// Lessons as files: Ctrl+S in a control window writes the lesson through the save
// dialog, Ctrl+O reads one back, and a program may start with one (--lesson FILE).
// A refused or unreadable file is reported in the error box and changes nothing.

#include "graph2d/platform/Language.h"
#include "graph2d/platform/Widgets.h"

#include <string>
#include <vector>

namespace graph2d {

inline constexpr const char* LessonOption = "--lesson";  // --lesson FILE or --lesson=FILE

struct TLessonScope {
    std::string Program;  // the name in the header: the program's title
    TLanguage Language = TLanguage::English;
    std::vector<TWindow*> Windows;  // the control windows whose state a lesson is
};

struct TLessonRequest {
    std::string File;       // empty: none asked for
    std::string Complaint;  // why the option was refused; empty when it was not
};
// The last --lesson on the command line decides.
TLessonRequest LessonOnCommandLine(int argc, const char* const* argv);

// Writes the lesson safely: an existing file is replaced only by a complete one.
bool SaveLesson(const TLessonScope& scope, const std::string& file);
// Reads, checks and then applies the lesson; nothing changes when it is refused.
bool OpenLesson(const TLessonScope& scope, const std::string& file);
// Ctrl+S and Ctrl+O in each window of the scope; nothing when its windows hold no state.
void AttachLessonKeys(const TLessonScope& scope);

}  // namespace graph2d
