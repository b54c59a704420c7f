// The remake's clock: one tick (production of the 24 buildings and the day rules) should stay
// under 20 us; an hour of play at speed 1 well under a second of CPU.

#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "tests/remake/economy_world.h"

namespace {

using Tindrel1EX::testing::EconomyWorld;

// A busy village: every building unlocked and staffed, devices running, tools switched on.
void Staff(EconomyWorld& w) {
    for (Tindrel1EX::BuildItem& b : w.save().Builds) {
        b.Level = 5;
        b.Worker = b.Type == 0 ? 50 : 20;
        b.Amount = b.Type == 0 ? 500 : 1000;
        b.Max = b.Type == 0 ? 1000 : 1e9;
    }
    for (auto& m : w.save().Machines) m.Worker = 10;
    Tindrel1EX::GameModel::ToggleT0 = true;
}

// 24 game hours a tick, so that every tick changes the day and runs the day rules.
void BM_RemakeTick(benchmark::State& state) {
    EconomyWorld w;
    Staff(w);
    Tindrel1EX::TimeSystem& time = w.time();
    for (auto _ : state) {
        time.RunTime(24);
        benchmark::DoNotOptimize(w.b(23).Amount);
    }
}
BENCHMARK(BM_RemakeTick);

// Frames of 1/60 s through the engine, with the fake clock moving along.
void PlayFrames(benchmark::State& state, int frames) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<EconomyWorld>();
        Staff(*w);
        state.ResumeTiming();
        w->harness.Step(frames);
        benchmark::DoNotOptimize(w->save().TotalOnlineTime);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// 3,600 frames at 60 fps.
void BM_RemakePlay3600Frames(benchmark::State& state) { PlayFrames(state, 3600); }
BENCHMARK(BM_RemakePlay3600Frames)->Unit(benchmark::kMillisecond);

// A whole real hour at 60 fps: 3,600 ticks and 60 automatic saves.
void BM_RemakePlayRealHour(benchmark::State& state) { PlayFrames(state, 3600 * 60); }
BENCHMARK(BM_RemakePlayRealHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
