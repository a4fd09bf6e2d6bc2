#pragma once
// The implicit curve F(x, y) = 0 as a raster: F sampled once per pixel into a grid, and
// the pixels marked where F changes sign quietly between neighbours. Plain C++ with
// the engine; the plot window is reached only through the marking callback.

#include "graph2d/engine/Column.h"
#include "graph2d/engine/Evaluator.h"
#include "graph2d/engine/FormulaContext.h"
#include "graph2d/engine/Program.h"
#include "graph2d/engine/elementary/BitCast.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumora {

// F at the pixels of a plot of W × H: columns c = 0 ... W (the last lies on the view's
// right edge and only ends the sums), rows j = 0 (top) ... H - 1 (bottom).
class TImplicitGrid {
public:
    // Room for a plot of width × height, every value 0.
    void Allocate(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    double& At(int c, int j) { return values_[static_cast<std::size_t>(c) * height_ + j]; }
    double At(int c, int j) const { return values_[static_cast<std::size_t>(c) * height_ + j]; }
    std::span<double> Column(int c) {
        return {values_.data() + static_cast<std::size_t>(c) * height_, static_cast<std::size_t>(height_)};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<double> values_;  // column by column
};

// Where the grid points lie, each by repeated addition with a 64-bit mantissa: X[c]
// from x1 in steps of dx while the sum stays at most x2, and never more than W + 1
// columns (a step too small to move the sum would otherwise never end them); Y[j] from
// y1 at the bottom row upwards in steps of dy, so the top row lies at y2 - dy.
struct TGridPlaces {
    std::vector<double> X, Y;
};
TGridPlaces GridPlaces(double x1, double x2, double y1, double dx, double dy, int width, int height);

// The first grid point at which F failed: the engine's message, or the fault it threw.
struct TGridFailure {
    int Column = 0, Row = 0;
    std::string Message;
    std::exception_ptr Fault;
};

// F(x, y) through a compiled program, with the rest of the variables from a context.
// A column keeps its x, so each copy evaluates the parts without y once per x
// (graph2d::FixAllBut), where that changes no value and no message.
struct TEngineFormula {
    TEngineFormula(const graph2d::TFormulaContext& context, const graph2d::TCompiledProgram* program)
        : Context(context), Program(program) {}

    graph2d::TFormulaContext Context;
    const graph2d::TCompiledProgram* Program;

    // The program fixed for one x and the column's working rows, made by the copy that
    // uses them: a copy starts without.
    struct TColumn {
        TColumn() = default;
        TColumn(const TColumn&) {}
        TColumn& operator=(const TColumn&) = delete;
        std::unique_ptr<graph2d::TCompiledProgram> Program;
        std::vector<double> Scratch;
        std::optional<std::uint64_t> X;  // the bits of the x it is fixed for
        bool Usable = false;
    } Column;

    // The column at x for every y at once into out (graph2d::EvaluateColumn); false where
    // that cannot be, or some point failed: the points one by one tell which.
    bool WholeColumn(double x, std::span<const double> ys, std::span<double> out) {
        FixFor(x);
        return Column.Usable && graph2d::EvaluateColumn(Context, *Column.Program, 'Y', ys, out, Column.Scratch);
    }

    double operator()(double x, double y, std::string& errorText) {
        FixFor(x);
        Context.VarY = y;
        return graph2d::EvaluateCompiled(Context, Column.Usable ? *Column.Program : *Program, errorText);
    }

private:
    void FixFor(double x) {
        Context.VarX = x;
        const std::uint64_t bits = graph2d::BitCast<std::uint64_t>(x);
        if (Column.X == bits) [[likely]]
            return;
        if (!Column.Program) Column.Program = std::make_unique<graph2d::TCompiledProgram>();
        Column.Usable = graph2d::FixAllBut(Context, *Program, 'Y', *Column.Program);
        Column.X = bits;
    }
};

// Rows j, j - 1, ... 0 of column c until a point answers a message; j is left at it
// (-1 when none did), also where one throws. Kept apart from the handler below: the
// browser's build pays for each call made where an exception could be caught, here one
// per column instead of one per point.
template <class TFormula>
[[gnu::noinline]] void FillRows(TImplicitGrid& grid, const TGridPlaces& places, int c, int& j, TFormula& formula,
                                std::string& errorText) {
    for (; j >= 0; --j) {
        const double value = formula(places.X[c], places.Y[j], errorText);
        if (!errorText.empty()) [[unlikely]]
            return;
        grid.At(c, j) = value;
    }
}

// One column from the bottom row up; stops at the first point that fails.
// TFormula: double (double x, double y, std::string& errorText).
template <class TFormula>
std::optional<TGridFailure> FillColumn(TImplicitGrid& grid, const TGridPlaces& places, int c, TFormula& formula) {
    if constexpr (requires(std::span<const double> ys, std::span<double> out) { formula.WholeColumn(0.0, ys, out); }) {
        // All rows at once where none fails; a fault there only sends them one by one.
        try {
            if (formula.WholeColumn(places.X[c], places.Y, grid.Column(c))) return std::nullopt;
        } catch (...) {
        }
    }
    std::string errorText;
    int j = grid.Height() - 1;
    try {
        FillRows(grid, places, c, j, formula, errorText);
        if (!errorText.empty()) return TGridFailure{c, j, std::move(errorText), nullptr};
    } catch (...) {
        return TGridFailure{c, j, {}, std::current_exception()};
    }
    return std::nullopt;
}

// Runs fillColumn for the columns 0 ... columns - 1 on up to `threads` threads, each
// taking the next column in increasing order; no column beyond a known failure is
// started. Answers the failure a plain loop over the columns would have met first.
// `worker`, 0 ... threads - 1, is the thread's own number, for state of its own.
using TColumnFill = std::function<std::optional<TGridFailure>(int column, int worker)>;
std::optional<TGridFailure> FillColumns(int columns, int threads, const TColumnFill& fillColumn);

// The threads worth using here: one per core.
int GridThreads();

template <class TFormula>
std::optional<TGridFailure> FillGrid(TImplicitGrid& grid, const TGridPlaces& places, const TFormula& formula,
                                     int threads) {
    // Each thread's variables and working rows are its own, from one column to the next.
    std::vector<TFormula> own(static_cast<std::size_t>(std::max(threads, 1)), formula);
    return FillColumns(static_cast<int>(places.X.size()), threads,
                       [&](int c, int worker) { return FillColumn(grid, places, c, own[worker]); });
}

// Calls mark(c, j) for each pixel where F changes sign towards the value above it or
// the one to its right, unless either product is -100 or below: a change of sign
// between large values is a pole or a jump, not the curve. A product beyond the double
// range is the infinity it rounds to. Row 0 and the last column have no such pair.
template <class TMark>
void MarkSignChanges(const TImplicitGrid& grid, TMark mark) {
    for (int c = 0; c + 1 < grid.Width(); ++c) {
        for (int j = 1; j < grid.Height(); ++j) {
            const double v = grid.At(c, j);
            const double a = grid.At(c, j - 1) * v;
            const double b = v * grid.At(c + 1, j);
            if ((a < 0 || b < 0) && a > -100 && b > -100) mark(c, j);
        }
    }
}

}  // namespace lumora
