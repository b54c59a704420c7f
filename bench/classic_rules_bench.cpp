// The classic clock: one tick (rates, stocks, caps, arrivals) should stay under 20 us; a year of
// game time (8,760 ticks, with its daily saves) headless under half a second of CPU.

#include <benchmark/benchmark.h>

#include <memory>

#include "classic/rules/AutoAddScripts.h"
#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"

namespace {

using namespace tindrel1;

// The classic scene with a busy village: every tier staffed, stores half full, devices running.
struct Village {
    engine::testing::EngineHarness harness;

    Village() {
        SingleSave::Instance.reset();
        Main::SaveCheck = true;
        engine::ui::RegisterUiComponents();
        RegisterClassicRulesComponents();
        harness.LoadScene("Tindrel1");
        harness.Step(1, 0.0f);
        SingleSave& s = *SingleSave::Instance;
        for (int t = 0; t < 4; ++t) {
            HumanData& h = *s.Hum(10 * t);
            h.Sum = 300;
            for (int k = 1; k <= 5; ++k) {
                h.BuildK(k) = 40;
                BuildData& b = *s.Build(10 * t + k);
                b.Level = 30;
                b.Max = 1e6;
                b.Amount = 5e5;
            }
        }
        s.build0.Max = 1e6;
        for (int k = 0; k < 4; ++k) {
            s.page220Lock[k] = 0;
            s.Build(90 + k)->Amount = 5;
        }
        s.upgrade0.Level = s.upgrade1.Level = s.upgrade2.Level = s.upgrade5.Level = 5;
        s.build31.Level = 150;
        s.totalArea = 1 << 30;
        CalcHumAmountEvent::Trigger();
        ResGetSpeedEvent::Trigger();
    }
    ~Village() { SingleSave::Instance.reset(); }

    void Tick() {
        harness.clock().AdvanceSeconds(1);
        Main::Instance()->TimerSecond();
    }
};

// An hour that is not the last of its day: rates, stocks, caps, arrivals, calendar, store growth.
void BM_ClassicTick(benchmark::State& state) {
    Village v;
    for (auto _ : state) {
        SingleSave::Instance->hour = 5;
        ResGetSpeedEvent::Trigger();
        v.Tick();
        benchmark::DoNotOptimize(SingleSave::Instance->build35.Amount);
    }
}
BENCHMARK(BM_ClassicTick);

// The daily save: the record's text, written atomically (its flushes are mostly system time).
void BM_ClassicDailySave(benchmark::State& state) {
    Village v;
    for (auto _ : state) benchmark::DoNotOptimize(SingleSave::Save());
}
BENCHMARK(BM_ClassicDailySave)->Unit(benchmark::kMicrosecond);

void BM_ClassicYear(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto v = std::make_unique<Village>();
        state.ResumeTiming();
        for (int i = 0; i < 8760; ++i) {
            ResGetSpeedEvent::Trigger();
            v->Tick();
        }
        benchmark::DoNotOptimize(SingleSave::Instance->year);
        state.PauseTiming();
        v.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassicYear)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
