// The UI tree: publishing a small change of a large tree, and building the demo scene's tree.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Components.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/TreeStore.h"
#include "engine/ui/UiPublisher.h"

namespace {

using engine::ui::NodeKind;
using engine::ui::UiNode;
using engine::ui::UiTree;
using engine::ui::UiTreeStore;

// 500 nodes shaped like a game screen: panels holding rows of a label, a button and a bar.
UiTree BigTree() {
    UiTree t;
    std::uint32_t id = 0;
    auto add = [&](std::uint32_t parent, NodeKind kind, std::string name) -> UiNode& {
        UiNode n;
        n.id = ++id;
        n.parent = parent;
        n.kind = kind;
        n.name = std::move(name);
        n.x = 10;
        n.y = static_cast<float>(id % 40) * 30;
        n.w = 300;
        n.h = 28;
        t.nodes.push_back(std::move(n));
        return t.nodes.back();
    };
    add(0, NodeKind::Rect, "Canvas");
    while (id < 500) {
        std::uint32_t row = add(1, NodeKind::Image, "Row" + std::to_string(id)).id;
        if (id >= 500) break;
        UiNode& label = add(row, NodeKind::Text, "Text");
        label.hasText = true;
        label.text = "伐木场 Lv 3 <color=#ff0000>-12.5</color>/d 工人 " + std::to_string(id);
        if (id >= 500) break;
        add(row, NodeKind::Button, "Button").hasImage = true;
        if (id >= 500) break;
        add(row, NodeKind::Slider, "Slider").value = 0.5f;
    }
    return t;
}

// Publishing a tree in which 5 labels changed, then writing the diff the page receives.
void BM_PublishDiff500Nodes5Labels(benchmark::State& state) {
    UiTree base = BigTree();
    UiTree changed = base;
    int edited = 0;
    for (auto& n : changed.nodes)
        if (n.hasText && edited < 5 && n.id % 7 == 0) {
            n.text += " 新";
            ++edited;
        }
    UiTreeStore store;
    store.Publish(base);
    bool flip = false;
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UiTree next = flip ? base : changed;
        flip = !flip;
        std::uint64_t before = store.Revision();
        state.ResumeTiming();
        store.Publish(std::move(next));
        std::string json = store.DiffSince(before).ToJson();
        bytes = json.size();
        benchmark::DoNotOptimize(json);
    }
    state.counters["diff_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PublishDiff500Nodes5Labels);

// One frame's publishing work on the demo scene: layout, building the tree, comparing it.
void BM_BuildAndPublishDemoScene(benchmark::State& state) {
    tindrel::app::RegisterAllComponents();
    engine::testing::EngineHarness harness;
    harness.LoadScene("UiDemo");
    harness.Step(2);
    engine::ui::UiPublisher publisher;
    for (auto _ : state) benchmark::DoNotOptimize(publisher.Publish());
    state.counters["nodes"] = static_cast<double>(publisher.Build().nodes.size());
}
BENCHMARK(BM_BuildAndPublishDemoScene);

// A frame of the engine on the demo scene at the idle rate (0.1 s of game time).
void BM_IdleFrameDemoScene(benchmark::State& state) {
    tindrel::app::RegisterAllComponents();
    engine::testing::EngineHarness harness;
    harness.LoadScene("UiDemo");
    for (auto _ : state) harness.Step(1, 0.1f);
}
BENCHMARK(BM_IdleFrameDemoScene);

}  // namespace
