// Lessons on a sample form with one control of each kind: the text format, every
// refusal with the line it names and the state left untouched, and a round trip.
#include "graph2d/kit/Controls.h"
#include "graph2d/kit/Lesson.h"
#include "graph2d/kit/LessonFile.h"
#include "graph2d/kit/LessonText.h"
#include "tests/support/Printers.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using graph2d::TColor;
using graph2d::TLanguage;
using graph2d::TLessonState;
using testing_support::ScriptedPlatform;
using namespace std::literals;

// A form with an edit field of at most 8 characters, a free one, a check box, two
// groups of radio buttons, a list and a colour indicator that feeds a drawing colour.
struct TSampleForm {
    TSampleForm() {
        using namespace graph2d;
        Short = AddEdit(window, "EditShort", "1", {0, 0, 50, 20});
        // Nine characters are one too many here, which the refusal of 123456789 relies on. The
        // word žluť in the round trip fits easily: it is four characters, though six bytes in
        // UTF-8.
        Short->MaxLength = 8;
        AddEdit(window, "EditLong", "sin(x)", {0, 20, 50, 20});
        AddCheckBox(window, "CheckBox1", "c", true, {0, 40, 50, 20});
        TPanel* group = AddPanel(window, "Panel1", {0, 60, 100, 60});
        AddRadioButton(*group, "RadioA", "a", true, {0, 0, 50, 20});
        AddRadioButton(*group, "RadioB", "b", false, {0, 20, 50, 20});
        TPanel* other = AddPanel(window, "Panel2", {100, 0, 100, 60});
        AddRadioButton(*other, "RadioC", "c", false, {0, 0, 50, 20});
        AddRadioButton(*other, "RadioD", "d", true, {0, 20, 50, 20});
        // No item is chosen at the start, which a lesson writes as 0. The items count from 1
        // there, so three of them give the range 0 to 3.
        AddComboBox(window, "ComboBox1", {"1 one", "2 two", "3 three"}, false, {0, 120, 100, 20});
        Indicator = AddColorIndicator(window, "ColorIndicator", {0, 140, 50, 20});
        Indicator->Fill({0, 0, 200});
        Indicator->OnSet = [this](TColor c) { Drawing = c; };
        // The label and the button have names but no place in a lesson: StartState lacks them, and
        // a line that gives Label1 or Button1 is refused as an unknown key.
        AddLabel(window, "Label1", "not kept", {0, 160});
        AddButton(window, "Button1", "not kept", {0, 180, 50, 20}, graph2d::THandlerKind::Draws, [] {});
    }
    graph2d::TLessonScope Scope(TLanguage language = TLanguage::English) { return {"sample", language, {&window}}; }
    TLessonState State() { return graph2d::TLessonControls({&window}).State(); }

    graph2d::TWindow window{"Sample"};
    graph2d::TEdit* Short;
    graph2d::TColorIndicator* Indicator;
    TColor Drawing{0, 0, 200};
};

// What State gives for an untouched form, in the order the constructor adds the controls. Values
// are text as a lesson writes them: a tick is 1, and the blue of 200 is C8 in hexadecimal.
const TLessonState StartState = {
    {"EditShort", "1"}, {"EditLong", "sin(x)"}, {"CheckBox1", "1"},
    {"RadioA", "1"},    {"RadioB", "0"},        {"RadioC", "0"},
    {"RadioD", "1"},    {"ComboBox1", "0"},     {"ColorIndicator", "#0000C8"},
};

class LessonTest : public ::testing::Test {
protected:
    // Reuses x.lesson unless given a name, so a test that needs two files at once must name one of
    // them. The check is an EXPECT because gtest's ASSERT macros return without a value, which a
    // function returning a string does not allow.
    std::string Write(const std::string& bytes, const char* name = "x.lesson") {
        const std::string path = dir.Path(name);
        EXPECT_TRUE(testing_support::WriteWholeText(path, bytes));
        return path;
    }
    // Reads the lesson; answers the one message shown, empty when none was.
    std::string Open(const std::string& path, TLanguage language = TLanguage::English) {
        const std::size_t before = platform.Boxes.size();
        const bool read = graph2d::OpenLesson(form.Scope(language), path);
        // Success and silence must go together: a refusal without a message fails here, and so
        // does a message beside a successful read.
        EXPECT_EQ(read, platform.Boxes.size() == before);
        return platform.Boxes.size() == before ? std::string() : platform.Boxes.back().Text;
    }

    // Declared first, so the platform exists before the form's window is made and outlives it:
    // members are destroyed in reverse order.
    ScriptedPlatform platform;
    TSampleForm form;
    testing_support::TScratchFolder dir;
};

TEST_F(LessonTest, ReadsEveryRegisteredControlByNameInTheOrderMade) { EXPECT_EQ(form.State(), StartState); }

TEST_F(LessonTest, SetsEveryKindOfControlAndTheColourBehindTheIndicator) {
    // The text mixes a comment before the header, one CRLF ending, an empty line and blanks around
    // a key. An edit field keeps the blanks in its value, and the value starts after the first
    // equals sign, so EditLong gets k*x=y with its two trailing spaces.
    const std::string path = Write(
        "# a lesson\n[sample]\r\nEditShort= -2.5\nEditLong=k*x=y  \n CheckBox1 = 0\nRadioB=1\nRadioC=1\n\n"
        "ComboBox1=3\nColorIndicator=#ff8001\n");
    form.window.Show();
    EXPECT_EQ(Open(path), "");
    // RadioA and RadioD are not in the lesson; they go to 0 because RadioB and RadioC were chosen
    // in their groups. The colour was read in small letters and is written back in capitals.
    const TLessonState expected = {
        {"EditShort", " -2.5"}, {"EditLong", "k*x=y  "}, {"CheckBox1", "0"},
        {"RadioA", "0"},        {"RadioB", "1"},         {"RadioC", "1"},
        {"RadioD", "0"},        {"ComboBox1", "3"},      {"ColorIndicator", "#FF8001"},
    };
    EXPECT_EQ(form.State(), expected);
    EXPECT_EQ(form.Drawing, (TColor{255, 128, 1}));
    EXPECT_EQ(form.Indicator->Bitmap().Get(10, 10), (TColor{255, 128, 1}));
}

TEST_F(LessonTest, SavedAndReadBackGivesTheSameState) {
    // A tab, a hash sign, quotes and brackets have no special meaning inside a value. The lesson
    // sets five of the nine controls, and the saved copy must still list all nine.
    const std::string path =
        Write("[sample]\nEditShort=žluť\nEditLong=\t#1 = \"a\"; [b]\nRadioB=1\nComboBox1=2\nColorIndicator=#010203\n");
    ASSERT_EQ(Open(path), "");
    const TLessonState saved = form.State();
    const std::string copy = dir.Path("copy.lesson");
    ASSERT_TRUE(graph2d::SaveLesson(form.Scope(), copy));
    TSampleForm other;
    ASSERT_TRUE(graph2d::OpenLesson(other.Scope(), copy));
    EXPECT_EQ(other.State(), saved);
    EXPECT_EQ(other.Drawing, (TColor{1, 2, 3}));
    EXPECT_EQ(testing_support::ReadWholeText(copy),
              "[sample]\nEditShort=žluť\nEditLong=\t#1 = \"a\"; [b]\nCheckBox1=1\nRadioA=0\nRadioB=1\nRadioC=0\n"
              "RadioD=1\nComboBox1=2\nColorIndicator=#010203\n");
}

struct TRefusal {
    // A view with a length, since one case holds a zero byte: the sv literals keep what follows
    // it, where a plain C string would end there.
    std::string_view Bytes;
    const char* Message;  // after "The lesson "<file>" was not read. "
};

const TRefusal Refusals[] = {
    {""sv, "Line 1: a lesson begins with its program's name in brackets."},
    {"EditShort=1\n"sv, "Line 1: a lesson begins with its program's name in brackets."},
    {"\n# notes\n[lumora]\nEditX1=1\n"sv, "Line 3: this is a lesson of \"lumora\"."},
    {"[sample]\nEditShort=2\nEditShort\n"sv, "Line 3: a line key=value is expected."},
    {"[sample]\n=2\n"sv, "Line 2: a line key=value is expected."},
    {"[sample]\n[sample]\n"sv, "Line 2: a line key=value is expected."},
    {"[sample]\nEditShort=2\nEditNone=3\n"sv, "Line 3: unknown key \"EditNone\"."},
    {"[sample]\nLabel1=x\n"sv, "Line 2: unknown key \"Label1\"."},
    {"[sample]\nButton1=1\n"sv, "Line 2: unknown key \"Button1\"."},
    {"[sample]\nEditLong=1\nEditLong=2\n"sv, "Line 3: \"EditLong\" is given a second time."},
    {"[sample]\nCheckBox1=yes\n"sv, "Line 2: CheckBox1 takes 0 or 1, not \"yes\"."},
    {"[sample]\nRadioA=2\n"sv, "Line 2: RadioA takes 0 or 1, not \"2\"."},
    {"[sample]\nColorIndicator=red\n"sv, "Line 2: ColorIndicator takes a colour #RRGGBB, not \"red\"."},
    {"[sample]\nColorIndicator=#12345G\n"sv, "Line 2: ColorIndicator takes a colour #RRGGBB, not \"#12345G\"."},
    {"[sample]\nComboBox1=4\n"sv, "Line 2: ComboBox1 takes a number from 0 to 3, not \"4\"."},
    {"[sample]\nComboBox1=-1\n"sv, "Line 2: ComboBox1 takes a number from 0 to 3, not \"-1\"."},
    {"[sample]\nEditShort=123456789\n"sv, "Line 2: EditShort takes at most 8 characters."},
    {"[sample]\nRadioA=1\nRadioB=1\n"sv, "Line 3: RadioB leaves its group without exactly one choice."},
    {"[sample]\nRadioA=0\n"sv, "Line 2: RadioA leaves its group without exactly one choice."},
    {"[sample]\nEditShort=2\nRadioB=1\nColorIndicator=#000000\nCheckBox1=yes\n"sv,
     "Line 5: CheckBox1 takes 0 or 1, not \"yes\"."},
    {"[sample]\nEditLong=a\0b\n"sv, "Line 2: not UTF-8 text."},
    {"[sample]\nEditLong=\xC3\n"sv, "Line 2: not UTF-8 text."},
    {"[sample]\nEditLong=\xC0\xAF\n"sv, "Line 2: not UTF-8 text."},      // an overlong '/'
    {"[sample]\nEditLong=\xED\xA0\x80\n"sv, "Line 2: not UTF-8 text."},  // a surrogate
    {"[sample]\nEditLong=a\x1b[2J\n"sv, "Line 2: not UTF-8 text."},      // a terminal's escape
};

// Every refusal names its line and leaves every control and the colour as they were,
// also when lines before it were good.
TEST_F(LessonTest, RefusesNamingTheLineAndChangesNothing) {
    for (const TRefusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.Message);
        const std::string path = Write(std::string(refusal.Bytes));
        EXPECT_EQ(Open(path), "The lesson \"" + path + "\" was not read. " + refusal.Message);
        EXPECT_EQ(form.State(), StartState);
        EXPECT_EQ(form.Drawing, (TColor{0, 0, 200}));
    }
}

// Files that are no lesson at all; an endless one is read no further than its bound.
TEST_F(LessonTest, RefusesFilesItCannotTakeAsAWhole) {
    const std::string missing = dir.Path("none.lesson");
    EXPECT_EQ(Open(missing), "The lesson \"" + missing + "\" cannot be read.");
    EXPECT_EQ(Open(dir.Root()), "The lesson \"" + dir.Root() + "\" cannot be read.");
    EXPECT_EQ(Open("/dev/zero"), "The lesson \"/dev/zero\" is larger than 1 MB; it was not read.");
    // The header with its newline is 9 bytes, so the filler brings the file to MaxLessonBytes and
    // the last newline takes it one byte over. The filler is also a far too long line, yet the
    // size is what gets reported.
    const std::string large = Write("[sample]\n" + std::string(graph2d::MaxLessonBytes - 9, '#') + "\n");
    EXPECT_EQ(Open(large), "The lesson \"" + large + "\" is larger than 1 MB; it was not read.");
    // The key with its equals sign is 9 bytes, so with MaxLessonLineBytes - 8 letters the line is
    // one byte over its bound, not counting the newline.
    const std::string longLine =
        Write("[sample]\nEditLong=" + std::string(graph2d::MaxLessonLineBytes - 8, 'x') + "\n");
    EXPECT_EQ(Open(longLine), "The lesson \"" + longLine + "\" was not read. Line 2: longer than 131072 bytes.");
    EXPECT_EQ(form.State(), StartState);
}

TEST_F(LessonTest, ACzechProgramRefusesInCzech) {
    const std::string other = Write("[tesvik]\n");
    EXPECT_EQ(Open(other, TLanguage::Czech),
              "Lekce \u201E" + other + "\u201C nebyla načtena. Řádek 1: toto je lekce programu \u201Etesvik\u201C.");
    // A long bad value is cut in the message: of these 50 letters it quotes 40, then three dots.
    const std::string colour = Write("[sample]\nColorIndicator=" + std::string(50, 'x') + "\n");
    EXPECT_EQ(Open(colour, TLanguage::Czech), "Lekce \u201E" + colour +
                                                  "\u201C nebyla načtena. Řádek 2: ColorIndicator musí být barva "
                                                  "#RRGGBB, ne \u201E" +
                                                  std::string(40, 'x') + "...\u201C.");
    const std::string missing = dir.Path("none.lesson");
    EXPECT_EQ(Open(missing, TLanguage::Czech), "Lekci \u201E" + missing + "\u201C nelze přečíst.");
}

TEST_F(LessonTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    // The path goes through a regular file as if it were a folder, so nothing can be created
    // there.
    const std::string inFolderThatIsAFile = Write("[sample]\n", "plain") + "/x.lesson";
    EXPECT_FALSE(graph2d::SaveLesson(form.Scope(), inFolderThatIsAFile));
    ASSERT_EQ(platform.Boxes.size(), 1u);
    EXPECT_EQ(platform.Boxes[0].Text, "The lesson \"" + inFolderThatIsAFile + "\" could not be saved.");
}

struct TOptionCase {
    std::vector<const char*> Args;
    const char* File;
    bool Complaint;
};

TEST(LessonOption, TheLastLessonOnTheCommandLineDecides) {
    // Later options win: a is given first, then b, and b is the answer. A longer word such as
    // --lessons is not taken for the option, and --lesson without a value gives a complaint and no
    // file.
    const TOptionCase cases[] = {
        {{}, "", false},
        {{"--lesson", "a.lesson"}, "a.lesson", false},
        {{"--lesson=a b.lesson"}, "a b.lesson", false},
        {{"--lesson", "a", "--zoom", "2", "--lesson=b"}, "b", false},
        {{"--lessons", "a"}, "", false},
        {{"--lesson"}, "", true},
        {{"--lesson="}, "", true},
    };
    for (const TOptionCase& c : cases) {
        std::vector<const char*> argv{"program"};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        const graph2d::TLessonRequest request =
            graph2d::LessonOnCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(request.File, c.File);
        EXPECT_EQ(!request.Complaint.empty(), c.Complaint);
    }
}

}  // namespace
