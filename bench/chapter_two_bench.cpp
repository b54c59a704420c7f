// Chapter two's clock: one game hour (ten ticks with the production of every building and the
// villager step) should stay under 50 us; a whole game year headless under a second of CPU.

#include <benchmark/benchmark.h>

#include <memory>

#include "chapter_two/core/ChapterTwoComponents.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Save.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"

namespace {

using namespace tindrel2;

// The chapter's scene after its first frame, every building with land and workers.
struct Village {
    Village() {
        engine::ui::RegisterUiComponents();
        RegisterChapterTwoComponents();
        harness.LoadScene("Tindrel2");
        harness.Step(1);
        T2Save& s = *T2Save::Instance;
        s.VillagerSum[2] = s.VillagerIdle[2] = 40;
        s.VillagerSum[0] += 40;
        for (int b = 3; b <= 10; ++b) {
            BuildData& d = s.BuildList.at(b);
            d.Area = 40;
            d.Locked = false;
            d.HumLev = 2;
            d.HumNum = 5;
        }
        T2Controller::Instance()->AutolLvlUp = true;
    }
    ~Village() { T2Save::Instance.reset(); }
    // One tick a real second, as in play: each runs the land check and the rate update too.
    void Tick() {
        harness.clock().AdvanceSeconds(1);
        T2Controller::Instance()->MinTrigger();
    }
    engine::testing::EngineHarness harness;
};

void BM_ChapterTwoHour(benchmark::State& state) {
    Village v;
    T2Save& s = *T2Save::Instance;
    for (auto _ : state) {
        s.hour = 0;  // no day step: that one writes the file
        for (int t = 0; t < 10; ++t) v.Tick();
        benchmark::DoNotOptimize(s.ResList.at(5).Amount);
    }
}
BENCHMARK(BM_ChapterTwoHour)->Unit(benchmark::kMicrosecond);

// 86,400 ticks: 8,640 game hours and 360 autosaves.
void BM_ChapterTwoGameYear(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto v = std::make_unique<Village>();
        state.ResumeTiming();
        for (int t = 0; t < 86400; ++t) v->Tick();
        benchmark::DoNotOptimize(T2Save::Instance->year);
        state.PauseTiming();
        v.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChapterTwoGameYear)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
