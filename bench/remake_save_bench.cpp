// Load-and-check and save of a full remake record; goal: each under 0.5 ms without the disk
// flush. The data folder lies on a memory file system when there is one (/dev/shm), where the
// flush costs nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Debug.h"
#include "engine/testing/EngineHarness.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"

namespace {

using Tindrel1EX::GameController;
using Tindrel1EX::MySave;

class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

// A played village: every building staffed and stocked with values of full precision.
struct Village {
    Village() {
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
        harness = std::make_unique<engine::testing::EngineHarness>();
        previous = engine::Debug::SetSink(std::make_shared<NullSink>());
        MySave::Instance.reset();
        GameController::CRCCheck = false;
        GameController::SaveCheck = true;
        MySave::Init();
        for (auto& b : MySave::Instance->Builds) {
            b.Name = "建筑" + std::to_string(b.ID);
            b.Level = 3 + b.ID;
            b.Worker = 17 * b.ID;
            b.Amount = 12345.678901 * (b.ID + 1) / 7.0;
            b.Max = 200.0 * 1.03 * (b.ID + 1);
            b.ResGet = 0.1 * b.ID / 3.0;
            b.ResLose = 1.0 / (b.ID + 3);
            b.ResResult = b.ResGet - b.ResLose;
        }
        MySave::Instance->AddingArea = 0.123456789;
        MySave::Save();
    }
    ~Village() {
        engine::Debug::SetSink(previous);
        MySave::Instance.reset();
    }
    std::unique_ptr<engine::testing::EngineHarness> harness;
    std::shared_ptr<engine::LogSink> previous;
};

void BM_LoadAndCheck(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        MySave::Load();
        benchmark::DoNotOptimize(GameController::CRCCheck);
    }
    if (!GameController::CRCCheck) state.SkipWithError("the saved village did not pass its check");
}
BENCHMARK(BM_LoadAndCheck)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        if (!MySave::Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// The save's text alone (both serialisations and the checksum), without any file.
void BM_SaveText(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        auto text = MySave::SaveCloud();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(MySave::Serialize(*MySave::Instance).size());
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

}  // namespace
