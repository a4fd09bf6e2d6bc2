// Every program's control windows as a teacher uses lessons: change the controls, press
// Ctrl+S and name a file, start afresh, press Ctrl+O and name it again: the same state,
// and the same drawing colours. Every lesson kept in the repository loads.
#include "graph2d/kit/Lesson.h"
#include "graph2d/kit/LessonFile.h"
#include "graph2d/kit/Program.h"
#include "lumora/ControlPanel.h"
#include "lumora/ExamplesWindow.h"
#include "nodrel/ControlPanel.h"
#include "nodrel/Graph2D_Inter.h"
#include "orbanel/ControlPanel.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPlatform.h"
#include "tesvik/ControlPanel.h"
#include "vintra/ControlPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using graph2d::TColor;
using graph2d::TLanguage;
using graph2d::TWindow;
using namespace testing_support;

using TWindows = std::vector<std::unique_ptr<TWindow>>;

// One row for each program under test. DrawingColours reads program-wide pointers such as Draw2D,
// so it may be called only while the windows from Create exist.
struct TProgram {
    const char* Name;
    TLanguage Language;
    std::function<TWindows()> Create;
    // What a teacher changes; the scripted platform answers the colour dialogs.
    std::function<void(TWindow& control, ScriptedPlatform&)> Change;
    std::function<std::vector<TColor>()> DrawingColours;
};

// Names the function that makes the windows without calling it, so the table below creates nothing
// until Create is called. The order of the types matters: the control panel stands first, and the
// tests change and press keys in the first window.
template <class... T>
constexpr auto Make = graph2d::MakeStartupWindows<T...>;

const TProgram Programs[] = {
    {"lumora", TLanguage::Czech, Make<lumora::TControl_Panel, lumora::TForm1>,
     [](TWindow& w, ScriptedPlatform& p) {
         // The list is in the second window, so it is reached through Form1; w is the control
         // panel.
         ChooseItem(*lumora::Form1, "ComboBox1", 4);
         Type(w, "EditFce", "k*sin(x)");
         Tick(w, "CheckBox1", true);
         Click(w, "RadioButton3");
         // The answer is laid ready before the click, because the click itself opens the colour
         // dialog.
         p.AnswerColor(TColor{200, 10, 20});
         Click(w, "Button4");
     },
     [] { return std::vector<TColor>{lumora::Draw2D->CurveColor}; }},
    {"tesvik", TLanguage::Czech, Make<tesvik::TControl_Panel>,
     [](TWindow& w, ScriptedPlatform& p) {
         Type(w, "EditX1", "-3");
         Tick(w, "CheckBox1", false);
         p.AnswerColor(TColor{1, 2, 3});
         Click(w, "FunctColor_Image");
         p.AnswerColor(TColor{4, 5, 6});
         Click(w, "DerivColor_Image");
     },
     [] {
         return std::vector<TColor>{tesvik::Draw2D->CurveColor, tesvik::Control_Panel->DerivColor};
     }},
    {"orbanel", TLanguage::Czech, Make<orbanel::TControl_Panel>,
     [](TWindow& w, ScriptedPlatform& p) {
         Type(w, "EditEq", "1+cos(t)");
         Click(w, "RadioButton2");
         Tick(w, "CheckBox2", true);
         p.AnswerColor(TColor{0, 120, 0});
         Click(w, "Button4");
     },
     [] {
         return std::vector<TColor>{orbanel::Draw2D->CurveColor, orbanel::Draw2D->DialogColor};
     }},
    {"vintra", TLanguage::Czech, Make<vintra::TControl_Panel>,
     [](TWindow& w, ScriptedPlatform& p) {
         Click(w, "RadioButton4");
         Type(w, "EditSeg", "250");
         Tick(w, "CheckBox2", true);
         p.AnswerColor(TColor{90, 0, 90});
         Click(w, "Button4");
     },
     [] { return std::vector<TColor>{vintra::Draw2D->CurveColor}; }},
    {"nodrel", TLanguage::English, Make<nodrel::TControl_Panel>,
     [](TWindow& w, ScriptedPlatform& p) {
         p.AnswerColor(TColor{255, 0, 255});
         Click(w, "Button4");
     },
     [] { return std::vector<TColor>{nodrel::Draw2D->CurveColor}; }},
};

// Puts every window of the program in the scope, so lumora's list in its second window is saved
// too. The scope holds plain pointers and must not outlive the windows.
graph2d::TLessonScope ScopeOf(const TProgram& program, const TWindows& windows) {
    graph2d::TLessonScope scope{program.Name, program.Language, {}};
    for (const auto& window : windows) scope.Windows.push_back(window.get());
    return scope;
}

// The keys as a user presses them, in the shown control window.
void Press(TWindow& window, char letter) {
    window.Show();
    PressKeys(window, letter);
}

TEST(ProgramLesson, CtrlSAndCtrlORoundTripEveryProgramsControls) {
    TScratchFolder dir;
    for (const TProgram& program : Programs) {
        SCOPED_TRACE(program.Name);
        // A new platform for each program, so the dialogs and messages of one do not count for the
        // next. It is made before the windows and so outlives them.
        ScriptedPlatform platform;
        const std::string file = dir.Path(std::string(program.Name) + ".lesson");
        graph2d::TLessonState saved;
        std::vector<TColor> colours;
        {
            // The block ends the first set of windows before the second is made, as in a restarted
            // program. What the second set shows can then come from its defaults or from the file.
            // The colours are read inside the block, while the plot still exists.
            TWindows windows = program.Create();
            graph2d::AttachLessonKeys(ScopeOf(program, windows));
            program.Change(*windows.front(), platform);
            saved = graph2d::TLessonControls(ScopeOf(program, windows).Windows).State();
            colours = program.DrawingColours();
            platform.AnswerLessonFile(file);
            Press(*windows.front(), 'S');
        }
        TWindows windows = program.Create();
        const auto fresh = graph2d::TLessonControls(ScopeOf(program, windows).Windows).State();
        // Without this difference the round trip would prove nothing: a Change with no effect
        // would leave both sets equal even if no file were read.
        EXPECT_NE(fresh, saved);
        graph2d::AttachLessonKeys(ScopeOf(program, windows));
        platform.AnswerLessonFile(file);
        Press(*windows.front(), 'O');
        // Two dialogs in this order: true for saving, false for opening.
        EXPECT_EQ(platform.LessonDialogs, (std::vector<bool>{true, false}));
        EXPECT_EQ(graph2d::TLessonControls(ScopeOf(program, windows).Windows).State(), saved);
        EXPECT_EQ(program.DrawingColours(), colours);
        EXPECT_TRUE(platform.Boxes.empty());
    }
}

// Two lessons a teacher can start from, for each program whose control window keeps a state.
TEST(ProgramLesson, EveryKeptLessonLoads) {
    for (const TProgram& program : Programs) {
        SCOPED_TRACE(program.Name);
        const std::filesystem::path folder = std::filesystem::path(PLANE_LESSONS_DIR) / program.Name;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".lesson")
                files.push_back(entry.path().string());
        // A directory is listed in no set order; sorting makes the runs alike.
        std::sort(files.begin(), files.end());
        // An EXPECT, so the lessons that are there are still tried when the number is wrong.
        EXPECT_EQ(files.size(), 2u);
        for (const std::string& name : files) {
            SCOPED_TRACE(name);
            ScriptedPlatform platform;
            // New windows for each lesson, so none starts from what the one before it set.
            TWindows windows = program.Create();
            const auto before = graph2d::TLessonControls(ScopeOf(program, windows).Windows).State();
            EXPECT_TRUE(graph2d::OpenLesson(ScopeOf(program, windows), name));
            // The text after the macro is evaluated when the check fails, and then there is a box
            // for front to take.
            EXPECT_TRUE(platform.Boxes.empty()) << platform.Boxes.front().Text;
            // Also fails a lesson that merely repeats the program's starting state.
            EXPECT_NE(graph2d::TLessonControls(ScopeOf(program, windows).Windows).State(), before);
        }
    }
}

}  // namespace
