/*
 * Keeps drawings as text files and holds a fresh drawing to its file. MatchesSharedPixels has the
 * caller draw twice, each time under a TTextRecorder that stands in as the current text painter:
 * once with glyphs, once with the texts noted but not painted. The first result is either written
 * out or compared with what ReadSharedPixels parses. Glyphs vary with the fonts installed, so
 * pixels within a text's box are left out, and the second drawing shows whether glyphs reach
 * beyond those boxes. HasSamples checks a file by itself, without drawing.
 */
#include "tests/support/ExpectedPixels.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace {

// One letter for each colour of a file, so at most 52 colours. Digits cannot serve, since a key
// directly follows its count in a run, and "=" stands for a repeated row.
const std::string Keys = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string PathOf(const std::string& name) { return std::string(PLANE_PIXELS_DIR) + "/" + name; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as one.
int CodePoints(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

[[noreturn]] void Malformed(const std::string& name, int line, const std::string& what) {
    throw std::runtime_error(name + ":" + std::to_string(line) + ": " + what);
}

std::string Hex(graph2d::TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

std::string Describe(graph2d::TColor c) {
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}

// One row as runs of "<count><key>".
std::vector<graph2d::TColor> ReadRow(const std::string& line, const std::map<char, graph2d::TColor>& colours,
                                     const std::string& name, int lineNumber) {
    std::vector<graph2d::TColor> row;
    std::istringstream runs(line);
    std::string run;
    while (runs >> run) {
        // The key is the run's last character and all before it is the count: "12a" is twelve
        // pixels of colour a. The size test turns away a key without a count before stoi sees an
        // empty string.
        const auto colour = colours.find(run.back());
        if (run.size() < 2 || colour == colours.end()) Malformed(name, lineNumber, "bad run " + run);
        const int count = std::stoi(run.substr(0, run.size() - 1));
        if (count <= 0) Malformed(name, lineNumber, "bad run " + run);
        row.insert(row.end(), static_cast<std::size_t>(count), colour->second);
    }
    return row;
}

TDrawnText ReadText(const std::string& line, const std::string& name, int lineNumber) {
    TDrawnText text;
    std::istringstream fields(line.substr(5));
    // The first and the last quote bound the text, so quotes inside it need no escaping: "a"b"
    // gives a"b. With a single quote on the line, close equals open and the line is refused.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (!(fields >> text.X >> text.Y >> text.Height) || open == std::string::npos || close <= open)
        Malformed(name, lineNumber, "bad text line");
    text.Text = line.substr(open + 1, close - open - 1);
    return text;
}

void WriteSharedPixels(const std::string& name, const std::string& description, const TShownDrawing& shown) {
    std::map<std::uint32_t, char> keys;
    // The map is ordered by colour value; this list keeps the order of first appearance, so the
    // colour lines come out as a, b, c and so on.
    std::vector<graph2d::TColor> palette;
    for (graph2d::TColor c : shown.Picture.Pixels)
        if (!keys.count(c.Value())) {
            if (keys.size() == Keys.size()) throw std::runtime_error(name + ": too many colours");
            // Relies on C++17 evaluating the right side first: size() is taken before the new
            // entry exists, so the first colour gets Keys[0]. Taken afterwards, it would start at
            // b and run past the last key.
            keys[c.Value()] = Keys[keys.size()];
            palette.push_back(c);
        }
    // Binary, so that line ends stay a bare "\n" on every platform; the reader compares whole
    // lines and a "\r" would spoil "rows" and "=".
    std::ofstream out(PathOf(name), std::ios::binary);
    std::istringstream comment(description);
    for (std::string line; std::getline(comment, line);) out << "# " << line << "\n";
    out << "size " << shown.Picture.Width << " " << shown.Picture.Height << "\n";
    for (graph2d::TColor c : palette) out << "colour " << keys[c.Value()] << " " << Hex(c) << "\n";
    for (const TDrawnText& t : shown.Texts)
        out << "text " << t.X << " " << t.Y << " " << t.Height << " \"" << t.Text << "\"\n";
    out << "rows\n";
    std::string previous;
    for (int y = 0; y < shown.Picture.Height; ++y) {
        std::string row;
        for (int x = 0; x < shown.Picture.Width;) {
            const graph2d::TColor c = shown.Picture.At(x, y);
            // Extends the run while the colour stays the same. A row with one black pixel, 697
            // white and two black becomes "1a 697b 2a" if black is a and white is b.
            int n = 1;
            while (x + n < shown.Picture.Width && shown.Picture.At(x + n, y) == c) ++n;
            row += (row.empty() ? "" : " ") + std::to_string(n) + keys[c.Value()];
            x += n;
        }
        out << (y > 0 && row == previous ? "=" : row) << "\n";
        previous = row;
    }
    if (!out) throw std::runtime_error(name + ": not written");
}

}  // namespace

// The box allows each character a width of the full text height, two heights downwards, and a
// margin of 2 pixels all round. Three characters of height 10 at (100, 50) cover columns 98 ...
// 131 and rows 48 ... 71.
bool InTextBox(const TDrawnText& text, int x, int y) {
    const int n = CodePoints(text.Text), h = text.Height;
    return x >= text.X - 2 && x < text.X + n * h + 2 && y >= text.Y - 2 && y < text.Y + 2 * h + 2;
}

bool TExpectedPixels::Compared(int x, int y) const {
    for (const TDrawnText& text : Texts)
        if (InTextBox(text, x, y)) return false;
    return true;
}

TExpectedPixels ReadSharedPixels(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) throw std::runtime_error(name + ": cannot be read");
    TExpectedPixels expected;
    std::map<char, graph2d::TColor> colours;
    std::vector<graph2d::TColor> previous;
    bool rows = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Blank lines and comments are skipped in the header alone; after "rows" an empty line is
        // a row of no pixels and fails the width test.
        if (!rows && (line.empty() || line[0] == '#')) continue;
        if (rows) {
            // "=" repeats the row before. As the first row it yields an empty one, which the width
            // test refuses.
            std::vector<graph2d::TColor> row = line == "=" ? previous : ReadRow(line, colours, name, lineNumber);
            if (static_cast<int>(row.size()) != expected.Width) Malformed(name, lineNumber, "row of another width");
            expected.Pixels.insert(expected.Pixels.end(), row.begin(), row.end());
            previous = std::move(row);
        } else if (line.rfind("size ", 0) == 0) {
            std::istringstream(line.substr(5)) >> expected.Width >> expected.Height;
        } else if (line.rfind("colour ", 0) == 0 && line.size() == 15) {
            // The length of 15 fixes the layout: "colour ", the key at 7, a space, six hex digits
            // from 9. So 0000c8 gives (0, 0, 200).
            const unsigned long value = std::stoul(line.substr(9), nullptr, 16);
            colours[line[7]] = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                                static_cast<std::uint8_t>(value)};
        } else if (line.rfind("text ", 0) == 0) {
            expected.Texts.push_back(ReadText(line, name, lineNumber));
        } else if (line == "rows") {
            rows = true;
        } else {
            Malformed(name, lineNumber, "unknown line");
        }
    }
    // Each row already has the right width, so a wrong total means too few or too many rows.
    if (expected.Width <= 0 || static_cast<int>(expected.Pixels.size()) != expected.Width * expected.Height)
        Malformed(name, lineNumber, "not as many rows as its size says");
    return expected;
}

::testing::AssertionResult HasSamples(const TExpectedPixels& expected, std::initializer_list<TSample> samples) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    bool failed = false;
    for (const TSample& s : samples) {
        // A sample outside the picture or inside a text box counts as a failure, since no
        // comparison would ever cover it. The range is tested first, to keep At within the
        // picture.
        if (s.X < 0 || s.Y < 0 || s.X >= expected.Width || s.Y >= expected.Height || !expected.Compared(s.X, s.Y)) {
            failure << " (" << s.X << ", " << s.Y << ") is not compared;";
            failed = true;
        } else if (expected.At(s.X, s.Y) != s.Colour) {
            failure << " (" << s.X << ", " << s.Y << ") is " << Describe(expected.At(s.X, s.Y)) << ", not "
                    << Describe(s.Colour) << ";";
            failed = true;
        }
    }
    return failed ? failure : ::testing::AssertionSuccess();
}

// The painter in force is taken before this one replaces it, and the destructor puts it back;
// recorders that overlap must therefore end in reverse order.
TTextRecorder::TTextRecorder(bool blank) : painter_(graph2d::CurrentTextPainter()), blank_(blank) {
    graph2d::SetTextPainter(this);
}

TTextRecorder::~TTextRecorder() { graph2d::SetTextPainter(&painter_); }

graph2d::TTextMetrics TTextRecorder::Measure(const std::string& text, const std::string& face, int pixelHeight) {
    // Passed on in a blank recorder too, so a layout that depends on text sizes comes out the same
    // in both drawings.
    return painter_.Measure(text, face, pixelHeight);
}

void TTextRecorder::Draw(graph2d::TBitmap24& bitmap, int x, int y, const std::string& text, const std::string& face,
                         int pixelHeight, graph2d::TColor ink, graph2d::TColor back) {
    // Noted whether or not it is painted. Face and colours are not kept, so a change in those
    // alone does not show in the texts.
    texts_.push_back({x, y, pixelHeight, text});
    if (!blank_) painter_.Draw(bitmap, x, y, text, face, pixelHeight, ink, back);
}

// Leaves the list empty, so the next call returns just the texts drawn since this one.
std::vector<TDrawnText> TTextRecorder::TakeTexts() { return std::exchange(texts_, {}); }

TShownDrawing TTextRecorder::Shown(const graph2d::TBitmap24& bitmap) { return {PictureOf(bitmap), TakeTexts()}; }

::testing::AssertionResult MatchesSharedPixels(const std::string& name, const std::string& description,
                                               const std::function<TShownDrawing(TTextRecorder&)>& drawAfresh) {
    TShownDrawing shown, blank;
    {
        // The block ends this recorder, restoring the painter, before the next is made.
        TTextRecorder recorder(false);
        shown = drawAfresh(recorder);
    }
    {
        TTextRecorder recorder(true);
        blank = drawAfresh(recorder);
    }
    // The variable's presence is enough, whatever its value. Recording reports failure, so a run
    // that rewrites the files cannot pass for one that checks them.
    if (std::getenv("PLANE_RECORD_PIXELS")) {
        WriteSharedPixels(name, description, shown);
        return ::testing::AssertionFailure() << name << " written; run again without PLANE_RECORD_PIXELS";
    }
    const TExpectedPixels expected = ReadSharedPixels(name);
    const TPicture& p = shown.Picture;
    if (p.Width != expected.Width || p.Height != expected.Height)
        return ::testing::AssertionFailure() << name << ": the plot is " << p.Width << " x " << p.Height;
    // Texts come before pixels because the file's texts decide which pixels are skipped; once they
    // are equal, the boxes fit this drawing as well.
    if (shown.Texts != expected.Texts) {
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << name << ": other texts were drawn:";
        for (const TDrawnText& t : shown.Texts) failure << " (" << t.X << ", " << t.Y << ", \"" << t.Text << "\")";
        return failure;
    }
    int differing = 0, fontDependent = 0;
    std::string first;
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            if (!expected.Compared(x, y)) continue;
            // The increment runs for every differing pixel, but the first five alone are
            // described.
            if (p.At(x, y) != expected.At(x, y) && differing++ < 5)
                first += " (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Describe(p.At(x, y)) +
                         ", not " + Describe(expected.At(x, y)) + ";";
            // Adds 1 where the drawing with glyphs and the one without differ outside all boxes.
            // Such a pixel may match the file here and still differ under another font.
            fontDependent += p.At(x, y) != blank.Picture.At(x, y);
        }
    if (differing > 0) return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ:" << first;
    if (blank.Texts != shown.Texts || fontDependent > 0)
        return ::testing::AssertionFailure()
               << name << ": " << fontDependent << " pixels outside the text boxes depend on the glyphs";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
