// The classic screen's redraw each tick (one real second): the status line, the resource board
// and the full redraw of every page label and the detail line, on a busy village with every tier
// open. It runs once a second, so anything under a millisecond leaves the frame alone.

#include <benchmark/benchmark.h>

#include "classic/interface/Register.h"
#include "classic/interface/UIManager.h"
#include "classic/rules/AutoAddScripts.h"
#include "classic/rules/Event.h"
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"

namespace {

using namespace tindrel1;

struct Screen {
    engine::testing::EngineHarness harness;

    Screen() {
        SingleSave::Instance.reset();
        Main::SaveCheck = true;
        engine::ui::RegisterUiComponents();
        RegisterClassicRulesComponents();
        RegisterClassicInterfaceComponents();
        harness.LoadScene("Tindrel1");
        harness.Step(1, 0.0f);
        SingleSave& s = *SingleSave::Instance;
        for (auto* locks : {&s.resLock100, &s.resLock110, &s.resLock120, &s.resLock130, &s.page210Lock, &s.page220Lock,
                            &s.page400Lock})
            std::fill(locks->begin(), locks->end(), 0);
        for (int t = 0; t < 4; ++t)
            for (int k = 1; k <= 5; ++k) {
                BuildData& b = *s.Build(10 * t + k);
                b.Level = 30;
                b.Max = 1e6;
                b.Amount = 5e5;
            }
        UnLockEvent::Trigger();
        // A producer selected: its detail line is rebuilt with every redraw.
        for (engine::GameObject* root : harness.engine().scene().GetRootGameObjects())
            if (auto* ui = root->GetComponentInChildren<UIManager>(true)) ui->TogglePage100(123);
    }
    ~Screen() { SingleSave::Instance.reset(); }
};

void BM_TickRedraw(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        TopTextEvent::Trigger();
        UpTextEvent::Trigger();
        ShowTextOnceEvent::Trigger();
    }
}
BENCHMARK(BM_TickRedraw)->Unit(benchmark::kMicrosecond);

void BM_StoreModeBoard(benchmark::State& state) {
    Screen screen;
    SwitchUpTextEvent::Trigger();
    for (auto _ : state) UpTextEvent::Trigger();
}
BENCHMARK(BM_StoreModeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
