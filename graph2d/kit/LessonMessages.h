#pragma once
// The messages that refuse a lesson or report a failed save, in the program's language.

#include "graph2d/kit/LessonText.h"
#include "graph2d/platform/Language.h"

#include <string>

namespace graph2d {

std::string LessonMessage(const TLessonProblem& problem, const std::string& file, TLanguage language);

}  // namespace graph2d
