// Writing and reading the remake's save record (about 10 KB of text);
// goal: each well under 100 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "remake/core/MySave.h"

namespace {

using Tindrel1EX::MySave;

// A played village: 24 buildings with values of full precision, the devices and counters.
MySave sample() {
    MySave s;
    const char* names[] = {"流民", "清水", "食物", "木头", "石头", "文化"};
    // Four groups of six: i = 13 lands in group 13 / 6 = 2 with names[1], and only the first of
    // each group gets 0 as its third argument. The divisor i + 3 starts at 3, so it is never zero.
    for (int i = 0; i < 24; ++i)
        s.Builds.emplace_back(i / 6, 3 + i, i % 6 ? 1 : 0, i, "建筑名称", names[i % 6], 17 * i, 1.5, 12345.678901 * i,
                              200.0 * (i + 1), 0.1 * i, 1.0 / (i + 3), 3.3333333333333335 * i, i % 2 == 0);
    for (int i = 0; i < 4; ++i) s.Machines.emplace_back(3, i, i, i, "填海造陆装置", "领土", i, i);
    for (int i = 0; i < 8; ++i) s.Achievements.emplace_back(i, "在线时间", i, 0);
    for (int i = 0; i < 6; ++i) s.UpgradeItems.emplace_back(i, "加速倍数加成", i, 0);
    s.AddingArea = 0.123456789;
    return s;
}

void BM_WriteRemakeRecord(benchmark::State& state) {
    const MySave s = sample();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = platform::json::write(s);
        // The record never changes between passes, so the size kept from the last one holds for
        // all.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteRemakeRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRemakeRecord(benchmark::State& state) {
    // Written once before the loop, so the timing covers reading alone.
    const std::string text = platform::json::write(sample());
    for (auto _ : state) {
        // A new record each pass keeps the lists read by the previous pass out of this one; its
        // construction and destruction count in the measured time.
        MySave s;
        platform::json::read_into(s, text);
        benchmark::DoNotOptimize(s);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadRemakeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
