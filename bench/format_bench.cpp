// Cost of the texts the panels rebuild every tick and of the round-trip form the JSON writers use.

#include <benchmark/benchmark.h>

#include "engine/DateTime.h"
#include "platform/format/Format.h"

namespace {

using platform::format::Format;
using platform::format::ToString;

void BM_StatusLine(benchmark::State& state) {
    int hour = 0;
    for (auto _ : state) {
        // The hour wraps from 23 to 0, so passes mix one-digit and two-digit hours.
        benchmark::DoNotOptimize(Format("Tindrel{0}年{1}月{2}日{3}时      在线{4:P0}", 3, 7, 21, hour++ % 24, 0.8765));
    }
}
BENCHMARK(BM_StatusLine);

void BM_TenThousandUnit(benchmark::State& state) {
    double v = 12345.678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format("{0:0.##}万", v / 10000));
        // Adding 1.25 moves the quotient by only 0.000125, so the two-decimal text, 1.23 at first,
        // changes about once in 80 passes.
        v += 1.25;
    }
}
BENCHMARK(BM_TenThousandUnit);

void BM_RoundTripDouble(benchmark::State& state) {
    double v = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToString(v, "R"));
        // The sum gathers binary rounding error: 0.1 + 0.7 already gives 0.7999999999999999, so
        // long digit strings get written too.
        v += 0.7;
    }
}
BENCHMARK(BM_RoundTripDouble);

void BM_LogTimeStamp(benchmark::State& state) {
    const engine::DateTime t(2026, 7, 3, 9, 5, 0);
    for (auto _ : state) benchmark::DoNotOptimize(Format("{0:T} {1}", t, "扩建完成"));
}
BENCHMARK(BM_LogTimeStamp);

}  // namespace
