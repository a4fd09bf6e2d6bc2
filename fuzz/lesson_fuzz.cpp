// Any byte string as a lesson, read into a form with one control of each kind that
// keeps state: nothing may crash; a refused lesson changes nothing and its message
// can be worded in both languages; an applied one leaves a state that saves and reads
// back to itself.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "graph2d/kit/Controls.h"
#include "graph2d/kit/Lesson.h"
#include "graph2d/kit/LessonMessages.h"
#include "graph2d/kit/LessonText.h"

namespace {

using namespace graph2d;

struct TSampleForm {
    TSampleForm() {
        AddEdit(window, "EditShort", "1", {0, 0, 50, 20})->MaxLength = 8;
        AddEdit(window, "EditLong", "sin(x)", {0, 20, 50, 20});
        AddCheckBox(window, "CheckBox1", "c", true, {0, 40, 50, 20});
        TPanel* group = AddPanel(window, "Panel1", {0, 60, 100, 60});
        AddRadioButton(*group, "RadioA", "a", true, {0, 0, 50, 20});
        AddRadioButton(*group, "RadioB", "b", false, {0, 20, 50, 20});
        AddComboBox(window, "ComboBox1", {"1 one", "2 two", "3 three"}, false, {0, 120, 100, 20});
        AddComboBox(window, "ComboBox2", {"x"}, true, {0, 140, 100, 20});
        AddColorIndicator(window, "ColorIndicator", {0, 160, 50, 20})->Fill({0, 0, 200});
    }
    TWindow window{"Sample"};
};

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSampleForm form;
    const TLessonControls controls({&form.window});
    const TLessonState before = controls.State();
    const TLessonText text = ParseLesson(std::string_view(reinterpret_cast<const char*>(data), size), "sample");
    TLessonProblem problem = text.Problem;
    if (!problem) problem = controls.Apply(text.Entries);
    if (problem) {
        Require(controls.State() == before);
        Require(!LessonMessage(problem, "fuzz.lesson", TLanguage::English).empty());
        Require(!LessonMessage(problem, "fuzz.lesson", TLanguage::Czech).empty());
        return 0;
    }
    // What was applied saves and reads back to itself.
    const TLessonState after = controls.State();
    const TLessonText again = ParseLesson(FormatLesson("sample", after), "sample");
    Require(!again.Problem);
    Require(!controls.Apply(again.Entries));
    Require(controls.State() == after);
    return 0;
}
