#include "lumora/ImplicitGrid.h"

#include "graph2d/engine/elementary/Extended.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace lumora {

namespace {
// a + b formed in Extended and rounded once to a double, as the x87 adds.
double RoundedSum(graph2d::Extended a, graph2d::Extended b) { return static_cast<double>(a + b); }
}  // namespace

void TImplicitGrid::Allocate(int width, int height) {
    width_ = width;
    height_ = height;
    values_.assign(static_cast<std::size_t>(width + 1) * height, 0.0);
}

TGridPlaces GridPlaces(double x1, double x2, double y1, double dx, double dy, int width, int height) {
    TGridPlaces places;
    for (double x = x1; x <= x2 && static_cast<int>(places.X.size()) <= width; x = RoundedSum(x, dx))
        places.X.push_back(x);
    places.Y.resize(height);
    double y = y1;
    for (int j = height - 1; j >= 0; --j) {
        places.Y[j] = y;
        y = RoundedSum(y, dy);
    }
    return places;
}

// Columns are handed out in increasing order, so every column before the first failing
// one is filled to its end, and a column's own first failure is its lowest point.
std::optional<TGridFailure> FillColumns(int columns, int threads, const TColumnFill& fillColumn) {
    threads = std::clamp(threads, 1, std::max(columns, 1));
    std::atomic<int> next{0}, firstFailing{columns};
    std::vector<std::optional<TGridFailure>> failures(threads);
    auto work = [&](int worker) {
        for (int c = next++; c < firstFailing.load(); c = next++) {
            if (std::optional<TGridFailure> failure = fillColumn(c, worker)) {
                failures[worker] = std::move(failure);
                int known = firstFailing.load();
                while (c < known && !firstFailing.compare_exchange_weak(known, c)) {
                }
                return;
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int worker = 1; worker < threads; ++worker) {
        try {
            helpers.emplace_back(work, worker);
        } catch (const std::system_error&) {
            break;  // fewer threads do the same work
        }
    }
    work(0);
    for (std::thread& helper : helpers) helper.join();

    std::optional<TGridFailure> first;
    for (std::optional<TGridFailure>& failure : failures)
        if (failure && (!first || failure->Column < first->Column)) first = std::move(failure);
    return first;
}

int GridThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

}  // namespace lumora
