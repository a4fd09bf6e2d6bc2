// The grid of the implicit curve filled on several threads: the same values, and the
// same failure as a plain loop over the columns, bottom row first, would meet.
#include "lumora/ImplicitGrid.h"

#include "graph2d/engine/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace lumora {
namespace {

constexpr int ThreadCounts[] = {1, 2, 3, 8};

TGridPlaces SquareView() {
    const double dx = static_cast<double>(18.0L / 656), dy = static_cast<double>(18.0L / 652);
    return GridPlaces(-9, 9, -9, dx, dy, 656, 652);
}

struct TCompiled {
    explicit TCompiled(const char* text) {
        context.Dialect.Trunc = true;
        std::string error;
        graph2d::CompileExpression(context, text, error, program);
        EXPECT_EQ(error, "");
    }
    TEngineFormula Formula() const { return {context, &program}; }
    graph2d::TFormulaContext context;
    graph2d::TCompiledProgram program;
};

TEST(ImplicitGridTest, ColumnsAndRowsLieWhereRepeatedSumsPutThem) {
    const TGridPlaces places = SquareView();
    ASSERT_EQ(places.Y.size(), 652u);
    EXPECT_EQ(places.Y[651], -9);
    EXPECT_NEAR(places.Y[0], 9 - 18.0 / 652, 1e-12);
    ASSERT_TRUE(places.X.size() == 656u || places.X.size() == 657u) << places.X.size();
    EXPECT_EQ(places.X[0], -9);
    EXPECT_NEAR(places.X[364], 0.98780487804878, 1e-12);
    // A step that never moves the sum: the columns stop at the plot's width and one more.
    EXPECT_EQ(GridPlaces(1e20, 2e20, 0, 1, 1, 656, 2).X, std::vector<double>(657, 1e20));
}

TEST(ImplicitGridTest, EveryThreadCountFillsTheSameGrid) {
    const TCompiled f("y-tan(x)+x^3/100");
    const TGridPlaces places = SquareView();
    TImplicitGrid plain;
    plain.Allocate(656, 652);
    graph2d::TFormulaContext context;
    std::string error;
    for (size_t c = 0; c < places.X.size(); ++c)
        for (int j = 0; j < 652; ++j) {
            context.VarX = places.X[c];
            context.VarY = places.Y[j];
            plain.At(static_cast<int>(c), j) = graph2d::EvaluateCompiled(context, f.program, error);
            ASSERT_EQ(error, "");
        }
    for (int threads : ThreadCounts) {
        SCOPED_TRACE(threads);
        TImplicitGrid grid;
        grid.Allocate(656, 652);
        EXPECT_FALSE(FillGrid(grid, places, f.Formula(), threads));
        for (size_t c = 0; c < places.X.size(); ++c)
            for (int j = 0; j < 652; ++j) ASSERT_EQ(grid.At(static_cast<int>(c), j), plain.At(static_cast<int>(c), j));
    }
}

// Column 0 fails only near its top (the square root, for y > 8.9); every later column
// fails at once at its bottom (the logarithm). Column 0 speaks, whichever thread is first.
TEST(ImplicitGridTest, TheFirstFailingPointInColumnOrderSpeaks) {
    const TCompiled f("ln(20-1000*(x+9))+sqrt(8.9-y)");
    const TGridPlaces places = SquareView();
    for (int threads : ThreadCounts) {
        SCOPED_TRACE(threads);
        TImplicitGrid grid;
        grid.Allocate(656, 652);
        const std::optional<TGridFailure> failure = FillGrid(grid, places, f.Formula(), threads);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Column, 0);
        EXPECT_EQ(failure->Row, 2);  // y = 8.917; the rows above it lie higher still
        EXPECT_EQ(failure->Message, "Záporný argument odmocniny");
        EXPECT_FALSE(failure->Fault);
    }
}

// A fault thrown at a point is that point's failure.
TEST(ImplicitGridTest, AFaultIsReportedAtItsPoint) {
    const TCompiled f("fa(trunc(x+22))");  // fa(13) at x = -9 is past the 32-bit range
    for (int threads : ThreadCounts) {
        SCOPED_TRACE(threads);
        TImplicitGrid grid;
        grid.Allocate(656, 652);
        const std::optional<TGridFailure> failure = FillGrid(grid, SquareView(), f.Formula(), threads);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Column, 0);
        EXPECT_EQ(failure->Row, 651);
        ASSERT_TRUE(failure->Fault);
        EXPECT_THROW(std::rethrow_exception(failure->Fault), graph2d::IntegerOverflowFault);
    }
}

// The columns before the first failing one are all filled, however the threads run:
// here the later columns are quicker, so their failures come first in time.
TEST(ImplicitGridTest, EveryColumnBeforeTheFirstFailureIsFilled) {
    constexpr int Columns = 200;
    for (int threads : ThreadCounts) {
        for (int firstFailing : {0, 1, 57, 199}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, failing from " << firstFailing);
            std::vector<std::atomic<int>> filled(Columns);
            auto fill = [&](int c, int) -> std::optional<TGridFailure> {
                volatile double work = 0;
                for (int i = 0; i < (Columns - c) * 200; ++i) work = work + i;
                ++filled[c];
                if (c >= firstFailing && c % 2 == firstFailing % 2) return TGridFailure{c, 0, "failed", nullptr};
                return std::nullopt;
            };
            const std::optional<TGridFailure> failure = FillColumns(Columns, threads, fill);
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->Column, firstFailing);
            for (int c = 0; c <= firstFailing; ++c) EXPECT_EQ(filled[c].load(), 1) << c;
            for (int c = 0; c < Columns; ++c) EXPECT_LE(filled[c].load(), 1) << c;
        }
    }
}

}  // namespace
}  // namespace lumora
