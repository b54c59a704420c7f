// The remake's screen for one tick: redrawing the building panel (texts and buttons), the top bar
// and the resource list, then publishing the frame and writing the diff the page receives.
// Target: under 100 us together.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiPublisher.h"
#include "platform/panels/UIKit.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "remake/panels/RemakeComponents.h"
#include "remake/core/TimeSystem.h"
#include "remake/core/Tindrel1EX.h"
#include "remake/panels/BuildPanelController.h"
#include "remake/panels/TopPanelController.h"
#include "remake/panels/UpPanelController.h"

namespace {

using namespace Tindrel1EX;

// The real scene with a busy village: every building unlocked, staffed and stocked.
struct RemakeScreen {
    RemakeScreen() {
        engine::ui::RegisterUiComponents();
        RegisterRemakeComponents();
        TimeSystem::SetNetTimeSource(
            []() -> engine::Task<engine::DateTime> { co_return engine::Clock::Current().Now(); });
        harness = std::make_unique<engine::testing::EngineHarness>();
        harness->LoadScene("Tindrel1EX");
        for (BuildItem& b : MySave::Instance->Builds) {
            b.Level = 5;
            b.Worker = 20;
            b.Amount = 12345;
            b.Max = 1e6;
            b.ResResult = 3.5;
        }
        harness->Step(3);
        engine::GameObject& root = harness->Require("Tindrel1EX");
        build = root.GetComponent<BuildPanelController>();
        top = root.GetComponent<TopPanelController>();
        up = root.GetComponent<UpPanelController>();
    }
    ~RemakeScreen() {
        harness.reset();
        Tindrel1EX::Tindrel1EX::DestroyForTests();
        platform::panels::UIKit::ResetForTests();
        MySave::Instance.reset();
        TimeSystem::SetNetTimeSource(nullptr);
    }
    std::unique_ptr<engine::testing::EngineHarness> harness;
    BuildPanelController* build = nullptr;
    TopPanelController* top = nullptr;
    UpPanelController* up = nullptr;
};

void BM_RemakeScreenOneTick(benchmark::State& state) {
    RemakeScreen screen;
    engine::ui::UiPublisher publisher;
    publisher.Publish();
    double step = 0;
    for (auto _ : state) {
        // What a tick changes: every stock, and the hour.
        step += 1.5;
        for (BuildItem& b : MySave::Instance->Builds) b.Amount = 12345 + step;
        MySave::Instance->Hour = static_cast<int>(step) % 24;
        const std::uint64_t before = publisher.store()->Revision();
        screen.build->PrintBuildTextbyID(0);
        screen.build->ButtonShow();
        screen.top->PrintTop();
        screen.top->ShowSlider();
        screen.up->PrintUpTextBySlider();
        publisher.Publish();
        std::string json = publisher.store()->DiffSince(before).ToJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_RemakeScreenOneTick)->Unit(benchmark::kMicrosecond);

// The same frame with nothing changed: what a frame between ticks costs the publisher.
void BM_RemakeScreenIdleFrame(benchmark::State& state) {
    RemakeScreen screen;
    engine::ui::UiPublisher publisher;
    publisher.Publish();
    for (auto _ : state) benchmark::DoNotOptimize(publisher.Publish());
}
BENCHMARK(BM_RemakeScreenIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The redraw alone, without publishing.
void BM_RemakeScreenRedrawOnly(benchmark::State& state) {
    RemakeScreen screen;
    double step = 0;
    for (auto _ : state) {
        step += 1.5;
        for (BuildItem& b : MySave::Instance->Builds) b.Amount = 12345 + step;
        screen.build->PrintBuildTextbyID(0);
        screen.build->ButtonShow();
        screen.top->PrintTop();
        screen.top->ShowSlider();
        screen.up->PrintUpTextBySlider();
    }
}
BENCHMARK(BM_RemakeScreenRedrawOnly)->Unit(benchmark::kMicrosecond);
