// The software x87 format against the processor's long double: nanoseconds per
// operation over 1024 operand pairs of ordinary size (normal results, no infinities
// or NaNs), each operation independent of the last, as a formula's grid evaluates them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graph2d/engine/elementary/SoftExtended.h"

namespace graph2d {
namespace {

// Draws one fixed set of operands, then times each operation over it, first on the software type
// and, on x86-64, on the processor's long double converted from the same values. Both sides go
// through the same timing loop, so their PerOperation counters compare directly. Operands are
// built and converted before the loop starts, which keeps that work out of the measured time.
constexpr int Count = 1024;

struct TOperands {
    std::vector<TSoftExtended> A, B;
};

// Magnitudes from 2^-32 to 2^32 with full 64-bit significands, either sign.
const TOperands& Operands() {
    // Built on first use and shared from then on. The default seed is fixed, so every run draws
    // the same operands.
    static const TOperands operands = [] {
        std::mt19937_64 random(0xBE7C4);
        TOperands o;
        for (int i = 0; i < 2 * Count; ++i) {
            // The biased exponent runs from 16351 to 16415: a remainder of 0 gives 2^-32, 32 gives
            // 2^0 and 64 gives 2^32.
            const auto field = static_cast<std::uint16_t>(16383 - 32 + random() % 65);
            // Even draws go to A and odd ones to B, 1024 each. The format stores its leading
            // significand bit explicitly, so bit 63 is forced on; this also means no divisor is
            // zero.
            const std::uint16_t sign = random() >> 63 ? 0x8000 : 0;
            (i % 2 ? o.B : o.A).push_back(TSoftExtended::FromBits(sign | field, random() | std::uint64_t{1} << 63));
        }
        return o;
    }();
    return operands;
}

// Time per operation as the counter: an iteration's time over its Count operations.
template <class T, class Operation>
void Run(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, Operation operation) {
    // The element type follows the operation's result, so the conversions store plain doubles.
    // Both inputs must hold at least Count elements.
    std::vector<decltype(operation(a[0], b[0]))> out(Count);
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i) out[i] = operation(a[i], b[i]);
        // Exposing the buffer and clobbering memory make the compiler carry out every store in
        // each iteration.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // The count is scaled by the iterations, divided by the time and inverted: 2048 ns per
    // iteration shows as 2 ns.
    state.counters["PerOperation"] =
        benchmark::Counter(Count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// For the square roots: no operand negative.
std::vector<TSoftExtended> Magnitudes() {
    std::vector<TSoftExtended> m;
    for (const TSoftExtended x : Operands().A) m.push_back(Fabs(x));
    return m;
}

void SoftAdd(benchmark::State& s) {
    Run(s, Operands().A, Operands().B, [](auto a, auto b) { return a + b; });
}
void SoftMultiply(benchmark::State& s) {
    Run(s, Operands().A, Operands().B, [](auto a, auto b) { return a * b; });
}
void SoftDivide(benchmark::State& s) {
    Run(s, Operands().A, Operands().B, [](auto a, auto b) { return a / b; });
}
void SoftSqrt(benchmark::State& s) {
    const std::vector<TSoftExtended> m = Magnitudes();
    // The second operand only fits the loop's two-argument shape and is ignored.
    Run(s, m, m, [](auto a, auto) { return Sqrt(a); });
}
void SoftToDouble(benchmark::State& s) {
    Run(s, Operands().A, Operands().B, [](auto a, auto) { return a.ToDouble(); });
}
BENCHMARK(SoftAdd);
BENCHMARK(SoftMultiply);
BENCHMARK(SoftDivide);
BENCHMARK(SoftSqrt);
BENCHMARK(SoftToDouble);

#if defined(__x86_64__)
std::vector<long double> Hardware(const std::vector<TSoftExtended>& values) {
    std::vector<long double> h;
    for (const TSoftExtended x : values) h.push_back(ToLongDouble(x));
    return h;
}

void HardwareAdd(benchmark::State& s) {
    // The converted temporaries live until the call returns, so the references stay valid
    // throughout the timing.
    Run(s, Hardware(Operands().A), Hardware(Operands().B), [](auto a, auto b) { return a + b; });
}
void HardwareMultiply(benchmark::State& s) {
    Run(s, Hardware(Operands().A), Hardware(Operands().B), [](auto a, auto b) { return a * b; });
}
void HardwareDivide(benchmark::State& s) {
    Run(s, Hardware(Operands().A), Hardware(Operands().B), [](auto a, auto b) { return a / b; });
}
void HardwareSqrt(benchmark::State& s) {
    const std::vector<long double> m = Hardware(Magnitudes());
    Run(s, m, m, [](auto a, auto) { return std::sqrt(a); });
}
void HardwareToDouble(benchmark::State& s) {
    const std::vector<long double> a = Hardware(Operands().A);
    Run(s, a, a, [](auto x, auto) { return static_cast<double>(x); });
}
BENCHMARK(HardwareAdd);
BENCHMARK(HardwareMultiply);
BENCHMARK(HardwareDivide);
BENCHMARK(HardwareSqrt);
BENCHMARK(HardwareToDouble);
#endif

}  // namespace
}  // namespace graph2d

BENCHMARK_MAIN();
