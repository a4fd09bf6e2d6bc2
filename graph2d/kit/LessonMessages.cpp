/*
 * Puts a lesson problem into words for the error box, in Czech or else in English. LessonMessage
 * words the faults of the whole file itself; for the others it gives the line number and takes the
 * reason from CzechReason or EnglishReason, which leave a value the control cannot take to
 * CzechTakes or EnglishTakes. Both languages handle the same cases, so a new fault or kind of
 * value needs its sentence in each.
 */
#include "graph2d/kit/LessonMessages.h"

namespace graph2d {
namespace {

// The largest lesson, in whole megabytes.
static_assert(MaxLessonBytes % (1 << 20) == 0);
// The shift divides by 1 << 20 and would drop a remainder; the assertion above rules one out, so
// the message names the exact limit.
std::string LimitText() { return std::to_string(MaxLessonBytes >> 20) + " MB"; }

// Czech opens and closes with different marks of three UTF-8 bytes each; any other language gets
// the plain double quote.
std::string InQuotes(const std::string& text, TLanguage language) {
    return language == TLanguage::Czech ? "\xE2\x80\x9E" + text + "\xE2\x80\x9C" : "\"" + text + "\"";
}

// A value is quoted only as far as a box can show it, never cutting a character in two.
std::string Quoted(const std::string& value, TLanguage language) {
    // The limit counts bytes, not characters, so text with accents is cut after fewer than 40
    // letters.
    if (value.size() <= 40) return InQuotes(value, language);
    // Bytes of the form 10xxxxxx continue a character. If a two-byte character lies at 39 and 40,
    // byte 40 is such a byte, so the cut moves back to 39 and the whole character is left out.
    std::size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xc0) == 0x80) --cut;
    // The dots stand inside the quotes and come on top of the 40 bytes.
    return InQuotes(value.substr(0, cut) + "...", language);
}

// Limit is used only for item numbers and text; the other kinds have a fixed range to name.
std::string EnglishTakes(const TLessonProblem& p) {
    switch (p.Takes) {
        case TValueKind::ZeroOrOne:
            return p.Key + " takes 0 or 1, not " + Quoted(p.Value, TLanguage::English) + ".";
        case TValueKind::Colour:
            return p.Key + " takes a colour #RRGGBB, not " + Quoted(p.Value, TLanguage::English) + ".";
        case TValueKind::ItemNumber:
            return p.Key + " takes a number from 0 to " + std::to_string(p.Limit) + ", not " +
                   Quoted(p.Value, TLanguage::English) + ".";
        case TValueKind::Text:
            break;
    }
    // Reached for text, where the length is the fault, so the limit is given and the long value is
    // not repeated.
    return p.Key + " takes at most " + std::to_string(p.Limit) + " characters.";
}

// Must cover the same kinds as EnglishTakes, with the text case again falling through to the last
// line.
std::string CzechTakes(const TLessonProblem& p) {
    const std::string value = Quoted(p.Value, TLanguage::Czech);
    switch (p.Takes) {
        case TValueKind::ZeroOrOne:
            return p.Key + " může být jen 0 nebo 1, ne " + value + ".";
        case TValueKind::Colour:
            return p.Key + " musí být barva #RRGGBB, ne " + value + ".";
        case TValueKind::ItemNumber:
            return p.Key + " musí být číslo od 0 do " + std::to_string(p.Limit) + ", ne " + value + ".";
        case TValueKind::Text:
            break;
    }
    return p.Key + " smí mít nejvýše " + std::to_string(p.Limit) + " znaků.";
}

std::string EnglishReason(const TLessonProblem& p) {
    switch (p.Fault) {
        case TLessonFault::TooLong:
            return "longer than " + std::to_string(MaxLessonLineBytes) + " bytes.";
        case TLessonFault::NotText:
            return "not UTF-8 text.";
        case TLessonFault::NoHeader:
            return "a lesson begins with its program's name in brackets.";
        // Here Key carries the name of the other program, not that of a control.
        case TLessonFault::OtherProgram:
            return "this is a lesson of " + Quoted(p.Key, TLanguage::English) + ".";
        case TLessonFault::NotKeyValue:
            return "a line key=value is expected.";
        case TLessonFault::UnknownKey:
            return "unknown key " + Quoted(p.Key, TLanguage::English) + ".";
        case TLessonFault::KeyTwice:
            return Quoted(p.Key, TLanguage::English) + " is given a second time.";
        case TLessonFault::RadioGroup:
            return p.Key + " leaves its group without exactly one choice.";
        // Bad values arrive here, as LessonMessage has already answered the faults of the whole
        // file. A new fault without its own case would also be worded as a bad value.
        default:
            return EnglishTakes(p);
    }
}

std::string CzechReason(const TLessonProblem& p) {
    switch (p.Fault) {
        case TLessonFault::TooLong:
            return "delší než " + std::to_string(MaxLessonLineBytes) + " bajtů.";
        case TLessonFault::NotText:
            return "není text v UTF-8.";
        case TLessonFault::NoHeader:
            return "lekce začíná jménem svého programu v hranatých závorkách.";
        case TLessonFault::OtherProgram:
            return "toto je lekce programu " + Quoted(p.Key, TLanguage::Czech) + ".";
        case TLessonFault::NotKeyValue:
            return "očekává se řádek klíč=hodnota.";
        case TLessonFault::UnknownKey:
            return "neznámý klíč " + Quoted(p.Key, TLanguage::Czech) + ".";
        case TLessonFault::KeyTwice:
            return Quoted(p.Key, TLanguage::Czech) + " je uveden podruhé.";
        case TLessonFault::RadioGroup:
            return p.Key + " nenechá ve skupině vybranou právě jednu volbu.";
        // As in English, whatever has no case above is described by what the control takes.
        default:
            return CzechTakes(p);
    }
}

}  // namespace

std::string LessonMessage(const TLessonProblem& problem, const std::string& file, TLanguage language) {
    const bool czech = language == TLanguage::Czech;
    // The file name is quoted in full, unlike values, which Quoted shortens.
    const std::string name = InQuotes(file, language);
    switch (problem.Fault) {
        case TLessonFault::None:
            // No fault gives an empty text, so a caller should ask for a message only when there
            // is a problem.
            return {};
        case TLessonFault::Unreadable:
            return czech ? "Lekci " + name + " nelze přečíst." : "The lesson " + name + " cannot be read.";
        case TLessonFault::TooLarge:
            return czech ? "Lekce " + name + " je větší než " + LimitText() + "; nebyla načtena."
                         : "The lesson " + name + " is larger than " + LimitText() + "; it was not read.";
        case TLessonFault::NotSaved:
            return czech ? "Lekci " + name + " nelze uložit." : "The lesson " + name + " could not be saved.";
        default:
            break;
    }
    // Only faults tied to a line get this far; those answered above, such as a failed save, have
    // no line to name.
    const std::string line = std::to_string(problem.Line);
    return czech ? "Lekce " + name + " nebyla načtena. Řádek " + line + ": " + CzechReason(problem)
                 : "The lesson " + name + " was not read. Line " + line + ": " + EnglishReason(problem);
}

}  // namespace graph2d
