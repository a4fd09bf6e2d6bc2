#pragma once
// The text of a lesson file: a "[program]" header, then key=value lines, UTF-8. Blank
// lines and lines beginning with '#' are skipped. A lesson is outside input: its size
// and line length are bounded and anything that is not text is refused, naming the line.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace graph2d {

inline constexpr std::size_t MaxLessonBytes = 1 << 20;
// Room for the longest text an edit field holds (32767 characters of UTF-8) and its key.
inline constexpr std::size_t MaxLessonLineBytes = 1 << 17;

enum class TLessonFault {
    None,
    Unreadable,
    TooLarge,
    NotSaved,
    TooLong,
    NotText,
    NoHeader,
    OtherProgram,
    NotKeyValue,
    UnknownKey,
    KeyTwice,
    BadValue,
    RadioGroup,
};

// What a control takes, for the message that refuses a value.
enum class TValueKind { Text, ZeroOrOne, Colour, ItemNumber };

struct TLessonProblem {
    TLessonFault Fault = TLessonFault::None;
    int Line = 0;       // 0: the file as a whole
    std::string Key;    // the line's key; for OtherProgram the program the file names
    std::string Value;  // the refused value
    TValueKind Takes = TValueKind::Text;
    int Limit = 0;  // the longest text or the highest item number
    explicit operator bool() const { return Fault != TLessonFault::None; }
};

TLessonProblem MakeProblem(TLessonFault fault, int line = 0, std::string_view key = {});

struct TLessonLine {
    int Line = 0;
    std::string Key, Value;
};

struct TLessonText {
    std::vector<TLessonLine> Entries;
    TLessonProblem Problem;
};

using TLessonState = std::vector<std::pair<std::string, std::string>>;

// The text without the spaces and tabs at its ends.
std::string_view Trimmed(std::string_view text);
// Splits and checks the text of a lesson of the program named; the first problem ends it.
TLessonText ParseLesson(std::string_view bytes, std::string_view program);
// The lesson's text: the header, then one key=value line per entry.
std::string FormatLesson(std::string_view program, const TLessonState& state);

}  // namespace graph2d
