/*
 * Holds the two steps of reading a formula to tables of expected results: Tokenize, which turns
 * the text into a token string or rejects it, and ReadNumber, which picks one element out of such
 * a string at a given position. Token strings are compared through ShowTokens, so a function or a
 * sign that has its own byte appears as its code in angle brackets. The dialect passed to Tokenize
 * decides whether trunc is known.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/graph2d/engine/EngineTestSupport.h"

namespace graph2d {
namespace {

using testing::ShowTokens;

constexpr TEngineDialect Plain{};
constexpr TEngineDialect Lumora{.Trunc = true};

struct TokenCase {
    const char* Text;
    const char* Tokens;  // nullptr: rejected with "Chybny vyraz"
    TEngineDialect Dialect = Plain;
};

// A minus at the start or after "(" becomes token 199, apart from the binary '-', and a plus there
// vanishes: "2*(-3)" gives "2*(<199>3)" and "2*(+3)" gives "2*(3)". Straight after an operator
// either sign is rejected, as in "2*-3".
const TokenCase TokenCases[] = {
    {"sin(x)", "<200>(X)"},
    {"-2^3", "<199>2^3"},
    {"(-x)", "(<199>X)"},
    {"+x", "X"},
    {"2*(+3)", "2*(3)"},
    {"2*(-3)", "2*(<199>3)"},
    {"2^(-1)", "2^(<199>1)"},
    {"2*-3", nullptr},
    {"2^-1", nullptr},
    {"x+*y", nullptr},
    {"(x+)", nullptr},
    {"x+", "X+"},  // a trailing operator is left to the evaluator
    {"1,5", "1.5"},
    {".5", nullptr},
    {"5.", nullptr},
    {"1..5", "1..5"},
    {"1.2.3", "1.2.3"},
    {"x y", nullptr},
    {"sin x", nullptr},
    {"sinx", nullptr},
    {"xy", nullptr},
    {"2pi", "2P"},
    {"e", nullptr},
    {"e^x", nullptr},
    {"p", nullptr},
    {"d", nullptr},
    {"pi", "P"},
    {"Pi(2)", "P(2)"},
    {"sin(x", nullptr},
    {"((x)", nullptr},
    {")x(", ")X("},
    {"sqrt(x)", "<207>(X)"},
    {"sqr(x)", "<206>(X)"},
    {"s*n", "S*N"},
    {"s*r", "S*R"},
    {"SiN(X)+CoS(t)", "<200>(X)+<201>(T)"},
    {"exp(1)-ln(2)", "<202>(1)-<203>(2)"},
    {"arccos(x)", "<210>(X)"},
    {"arcsin(x)", "<209>(X)"},
    {"arctan(x)", "<204>(X)"},
    {"abs(x)", "<208>(X)"},
    {"tan(x)*fa(3)", "<205>(X)*<211>(3)"},
    {"arc(x)", nullptr},
    {"sin*x", nullptr},
    {"b", nullptr},
    {"o(x)", nullptr},
    {"k+n+r+s+t+x+y+z", "K+N+R+S+T+X+Y+Z"},
    {"x2", "X2"},
    {"trunc(x)", nullptr},
    {"trunc(x)", "<212>(X)", Lumora},
    {"trunc", nullptr, Lumora},
    {"u", nullptr, Lumora},
    {"", nullptr},
    {"(", nullptr},
    {"-", "<199>"},
    {"x\xc3\xa9", nullptr},
    {"\xff", nullptr},
};

TEST(Tokenize, TokenTexts) {
    for (const TokenCase& c : TokenCases) {
        // The old content must be gone either way: success leaves the tokens here, rejection the
        // message.
        std::string result = "stale";
        const bool ok = Tokenize(c.Text, c.Dialect, result);
        if (c.Tokens) {
            EXPECT_TRUE(ok) << c.Text;
            EXPECT_EQ(ShowTokens(result), c.Tokens) << c.Text;
        } else {
            EXPECT_FALSE(ok) << c.Text;
            EXPECT_EQ(result, "Chybny vyraz") << c.Text;
        }
    }
}

TEST(Tokenize, EmbeddedNulIsRejected) {
    std::string result;
    // The length is given because a string built from the bare literal would end at the NUL and
    // leave "x", which is accepted.
    EXPECT_FALSE(Tokenize(std::string("x\0", 2), Plain, result));
}

struct NumberCase {
    const char* Tokens;
    // Counts from 1: in the six characters of "12.5+X", positions 0 and 7 find nothing, and 2
    // starts inside the number and reads 2.5.
    int Position;
    bool Found;
    // '$' is a number, '#' a run of digits with too many points, such as "1..5"; otherwise the
    // character itself.
    char Kind;
    double Value;
    int Length;
};

const NumberCase NumberCases[] = {
    {"12.5+X", 1, true, '$', 12.5, 4},
    {"12.5+X", 2, true, '$', 2.5, 3},
    {"12.5+X", 5, true, '+', 0, 0},
    {"12.5+X", 6, true, 'X', 0, 0},
    {"12.5+X", 7, false, 0, 0, 0},
    {"12.5+X", 0, false, 0, 0, 0},
    {"1..5*2", 1, true, '#', 0, 4},
    {"1.2.3", 1, true, '#', 0, 5},
    {"0.1", 1, true, '$', 0.1, 3},
    // Rounded to extended precision first, then to double: this one lands on 1, not 1+2^-52.
    {"1.0000000000000001110231494954629083427022351315827108919620513916015625", 1, true, '$', 1.0, 72},
};

TEST(ReadNumber, Elements) {
    for (const NumberCase& c : NumberCases) {
        const TNumberRead r = ReadNumber(c.Tokens, c.Position);
        SCOPED_TRACE(std::string(c.Tokens) + " at " + std::to_string(c.Position));
        EXPECT_EQ(r.Found, c.Found);
        if (!c.Found) continue;
        EXPECT_EQ(r.Kind, static_cast<std::uint8_t>(c.Kind));
        if (c.Kind == '$') {
            EXPECT_EQ(r.Value, c.Value);
        }
        if (c.Kind == '$' || c.Kind == '#') {
            EXPECT_EQ(r.Length, c.Length);
        }
    }
}

// A 1 with 309 zeros is past the largest double, about 1.8e308, and faults; 10^-401 lies below the
// smallest and quietly reads as 0. The 5000-digit texts leave the range of extended precision too.
TEST(ReadNumber, BeyondTheRangeOfADouble) {
    EXPECT_THROW(ReadNumber("1" + std::string(309, '0'), 1), OverflowFault);
    EXPECT_THROW(ReadNumber("1" + std::string(5000, '0'), 1), OverflowFault);
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1", 1).Value, 0.0);
    EXPECT_EQ(ReadNumber("0." + std::string(5000, '0') + "1", 1).Value, 0.0);
}

}  // namespace
}  // namespace graph2d
