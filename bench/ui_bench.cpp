// The UI tree: publishing a small change of a large tree, a whole frame's publishing work, and
// an idle frame in which nothing changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/TreeStore.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Register.h"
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

// About 500 UI objects: a scroll list of 124 rows with a label, a bar and a button each.
std::vector<engine::ui::Text*> RowsScene() {
    using namespace engine::ui;
    RegisterUiComponents();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* content = engine::GameObject::Create("Content", canvas);
    auto* crt = content->AddComponent<RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->spacing = 8;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Text*> labels;
    for (int i = 0; i < 124; ++i) {
        auto* row = engine::GameObject::Create("Row" + std::to_string(i), content);
        row->AddComponent<RectTransform>();
        row->AddComponent<Image>();
        row->AddComponent<LayoutElement>()->preferredHeight = 100;
        auto* label = engine::GameObject::Create("Text", row);
        label->AddComponent<RectTransform>()->Fill();
        labels.push_back(label->AddComponent<Text>());
        labels.back()->SetText("伐木场 Lv 3 <color=#ff0000>-12.5</color>/d");
        auto* bar = engine::GameObject::Create("Slider", row);
        bar->AddComponent<RectTransform>();
        bar->AddComponent<Slider>()->SetValue(0.5f);
        auto* button = engine::GameObject::Create("Button", row);
        button->AddComponent<RectTransform>();
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    }
    return labels;
}

// A frame's whole publishing work on that scene when 5 labels changed: layout, walking the
// objects, comparing with the last tree.
void BM_BuildAndPublish500ObjectScene(benchmark::State& state) {
    engine::testing::EngineHarness harness;
    std::vector<engine::ui::Text*> labels = RowsScene();
    engine::ui::UiPublisher publisher;
    publisher.Publish();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 5; ++k) labels[static_cast<std::size_t>(k * 20)]->SetText("工人 " + std::to_string(round));
        benchmark::DoNotOptimize(publisher.Publish());
    }
    state.counters["nodes"] = static_cast<double>(publisher.Build().nodes.size());
}
BENCHMARK(BM_BuildAndPublish500ObjectScene);

// The idle frame: nothing on that scene changed (goal: under 5 us).
void BM_UnchangedFrame500ObjectScene(benchmark::State& state) {
    engine::testing::EngineHarness harness;
    RowsScene();
    engine::ui::UiPublisher publisher;
    publisher.Publish();
    for (auto _ : state) benchmark::DoNotOptimize(publisher.Publish());
    state.counters["builds"] = static_cast<double>(publisher.builds());
}
BENCHMARK(BM_UnchangedFrame500ObjectScene);

}  // namespace
