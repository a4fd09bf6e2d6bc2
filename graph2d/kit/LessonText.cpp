/*
 * Turns the bytes of a lesson into entries and a list of entries back into text. ParseLesson goes
 * line by line: a line must pass the length and IsText checks before its content is looked at,
 * even if it is a comment. The first line that is neither blank nor a comment must satisfy
 * CheckHeader, and later ones become entries. The first problem returns at once with the entries
 * read so far still in the result, so a caller must test Problem before using Entries.
 */
#include "graph2d/kit/LessonText.h"

#include <algorithm>
#include <set>

namespace graph2d {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text leaves here because substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates) without control characters
// other than the tab an edit field may hold.
bool IsText(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
            ++i;
            continue;
        }
        int more = 0;
        unsigned code = 0;
        if (c >= 0xc2 && c <= 0xdf)
            more = 1, code = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef)
            more = 2, code = c & 0x0f;
        else if (c >= 0xf0 && c <= 0xf4)
            more = 3, code = c & 0x07;
        else
            return false;
        // i + more is the index of the sequence's last byte, so a sequence cut off by the end of
        // the line is refused before anything past it is read.
        if (i + more >= line.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // The lead byte alone does not rule these out: E0 80 80 decodes to 0, an overlong form,
        // and F4 90 80 80 to 0x110000, past the last code point.
        if ((more == 2 && (code < 0x800 || (code >= 0xd800 && code <= 0xdfff))) ||
            (more == 3 && (code < 0x10000 || code > 0x10ffff)))
            return false;
        i += more + 1;
    }
    return true;
}

// The header line: a problem unless it names the program.
TLessonProblem CheckHeader(std::string_view line, int number, std::string_view program) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return MakeProblem(TLessonFault::NoHeader, number);
    const std::string_view named = Trimmed(line.substr(1, line.size() - 2));
    if (named != program) return MakeProblem(TLessonFault::OtherProgram, number, named);
    return {};
}

}  // namespace

TLessonProblem MakeProblem(TLessonFault fault, int line, std::string_view key) {
    TLessonProblem problem;
    problem.Fault = fault;
    problem.Line = line;
    problem.Key = std::string(key);
    return problem;
}

TLessonText ParseLesson(std::string_view bytes, std::string_view program) {
    TLessonText text;
    if (bytes.size() > MaxLessonBytes) {
        text.Problem = MakeProblem(TLessonFault::TooLarge, 0);
        return text;
    }
    // Left in place, the mark would stand before the '[' and the header would be refused.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte order mark some editors write
    bool headerSeen = false;
    std::set<std::string, std::less<>> keys;
    int number = 0;
    while (!bytes.empty() || number == 0) {
        ++number;
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        // The last line may lack a '\n'; end is then the whole size, and end + 1 would go past it.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > MaxLessonLineBytes)
            text.Problem = MakeProblem(TLessonFault::TooLong, number);
        else if (!IsText(line))
            text.Problem = MakeProblem(TLessonFault::NotText, number);
        if (text.Problem) return text;
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        if (!headerSeen) {
            text.Problem = CheckHeader(trimmed, number, program);
            if (text.Problem) return text;
            headerSeen = true;
            continue;
        }
        // The first '=' splits the line, so "a = b=c" gives the key "a" and the value " b=c", with
        // its leading space and second '=' kept.
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(0, equals));
        if (key.empty())
            text.Problem = MakeProblem(TLessonFault::NotKeyValue, number);
        else if (!keys.insert(std::string(key)).second)
            text.Problem = MakeProblem(TLessonFault::KeyTwice, number, key);
        if (text.Problem) return text;
        text.Entries.push_back({number, std::string(key), std::string(line.substr(equals + 1))});
    }
    if (!headerSeen) text.Problem = MakeProblem(TLessonFault::NoHeader, 1);
    return text;
}

std::string FormatLesson(std::string_view program, const TLessonState& state) {
    std::string text = "[" + std::string(program) + "]\n";
    // No space is written after '=', since ParseLesson would read it as part of the value.
    for (const auto& [key, value] : state) text += key + "=" + value + "\n";
    return text;
}

}  // namespace graph2d
