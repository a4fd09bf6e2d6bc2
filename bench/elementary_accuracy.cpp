// The full accuracy run of the engine's sine, cosine, tangent, exponential, logarithm
// and power, the tests' sample writ large:
//   elementary_accuracy [arguments per function, 2000000 unless given]
// For each range: the largest error of our long double routines against quadruple
// precision in units in their last place (and where the C library serves instead),
// how many doubles differ from those of the correctly rounded long double, and how
// many engine outcomes differ from the ones it gave with the C library, and by more
// than a unit of the double or in kind.

#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/engine/ElementaryReference.h"

namespace {

using namespace graph2d::testing;
using graph2d::TOutcome;

void PrintHeader() {
    std::printf("%-5s %-26s %10s %9s %-24s %9s %10s %10s %7s\n", "fn", "arguments", "count", "max ulp", "at",
                "C lib ulp", "off exact", "off old", ">1 ulp");
}

void PrintRow(const char* name, const char* range, const TTally& t) {
    std::printf("%-5s %-26s %10ld %9.3f %-24.17g %9.3f %10ld %10ld %7ld\n", name, range, t.Count, t.MaxUlp,
                t.WorstArgument, t.MaxUlpLibrary, t.OffCorrect, t.OffLibrary, t.BeyondOneUlp);
}

TTally RunFunction(const TElementary& f, long count, std::mt19937_64& random) {
    TTally total;
    for (const TRange& range : f.Ranges) {
        TTally tally;
        for (long i = 0; i < count / static_cast<long>(f.Ranges.size()); ++i)
            Measure(f, Draw(range, random), tally);
        char label[64];
        std::snprintf(label, sizeof label, "%s[%.4g, %.4g]", range.Geometric ? "exp2 " : "", range.Low, range.High);
        PrintRow(f.Name, label, tally);
        total.Add(tally);
    }
    TTally edges;
    for (const double x : f.Edges)
        Measure(f, x, edges);
    PrintRow(f.Name, "edges", edges);
    total.Add(edges);
    PrintRow(f.Name, "all", total);
    return total;
}

TTally RunPower(long count, std::mt19937_64& random) {
    TTally total;
    for (const bool grid : {true, false}) {
        TTally tally;
        TCloseness closeness;
        for (long i = 0; i < count / 2; ++i) {
            const auto [a, b] = DrawPower(grid, random);
            const TOutcome engine = EnginePower(a, b), library = LibraryPower(a, b);
            tally.AddAgreement(engine, library);
            closeness.Add(engine, library, powq(a, b));
        }
        PrintRow("pow", grid ? "(1+1/(kx))^(kx), kx in 8" : "a in 1e+-3, b in 30", tally);
        std::printf("      where they differ, the engine is nearer a^b in %ld, farther in %ld\n", closeness.Nearer,
                    closeness.Farther);
        total.Add(tally);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 2000000;
    std::mt19937_64 random(15);
    PrintHeader();
    TTally all;
    for (const TElementary& f : Elementaries())
        all.Add(RunFunction(f, count, random));
    all.Add(RunPower(count, random));
    std::printf("\n%ld arguments; engine outcomes as before: %.5f %%; more than one unit of the double apart: %ld\n",
                all.Count, 100.0 * (all.Count - all.OffLibrary) / all.Count, all.BeyondOneUlp);
    return all.BeyondOneUlp == 0 ? 0 : 1;
}
