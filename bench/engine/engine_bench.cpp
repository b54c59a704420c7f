// Cost of one frame: empty, and with many behaviours (target: under 1 µs per behaviour per frame).
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineHarness.h"

namespace {

struct Counter : engine::Behaviour {
    int updates = 0;
    int fixedSteps = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { benchmark::DoNotOptimize(updates); }
    void FixedUpdate() override { ++fixedSteps; }
};

void EmptyFrame(benchmark::State& state) {
    engine::testing::EngineHarness h;
    for (auto _ : state) h.engine().Frame(0.02f);  // one fixed step per frame
}
BENCHMARK(EmptyFrame);

void FrameWithBehaviours(benchmark::State& state) {
    engine::testing::EngineHarness h;
    const int count = static_cast<int>(state.range(0));
    // Ten objects per parent, like panels of controls.
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) parent = engine::GameObject::Create("P" + std::to_string(i));
        engine::GameObject::Create("B" + std::to_string(i), parent)->AddComponent<Counter>();
    }
    h.engine().Frame(0.02f);  // first-frame steps out of the way
    for (auto _ : state) h.engine().Frame(0.02f);
    state.counters["per_behaviour_ns"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithBehaviours)->Arg(1000);

}  // namespace
