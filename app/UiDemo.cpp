/*
 * Awake() connects the controls to small handlers, Start() fills the list and Update() keeps the
 * clock. Controls are looked up by their path below this object through Need, so renaming an
 * object in the scene breaks the handler that uses it. Handlers hold references to the root object
 * and the slider, so those must live as long as the handlers can be called.
 */
#include "app/UiDemo.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace tindrel::app {

using namespace engine::ui;

namespace {

// A missing object and a missing component both throw with the path, so a mismatch between scene
// and code names its place.
template <class T>
T& Need(engine::GameObject& root, const char* path) {
    engine::GameObject* o = root.FindChild(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error(std::string("the demo scene has no ") + path);
    return *c;
}

}  // namespace

void UiDemo::Awake() {
    engine::GameObject& root = gameObject();
    Need<Button>(root, "TapButton").onClick.AddListener([this, &root] {
        ++taps_;
        Need<Text>(root, "Status").SetText("已点击 " + std::to_string(taps_) + " 次");
    });
    for (int i = 0; i < 3; ++i) {
        std::string tab = "Tab" + std::to_string(i);
        // i and tab are copied, since the loop's own are gone by the time a toggle changes.
        Need<Toggle>(root, ("Tabs/" + tab).c_str()).onValueChanged.AddListener([this, &root, i, tab](bool on) {
            Report(tab + (on ? ":开" : ":关"));
            root.FindChild("Page" + std::to_string(i))->SetActive(on);
        });
    }
    auto& bar = Need<Slider>(root, "Page1/Bar");
    bar.onValueChanged.AddListener([&root](float v) {
        // The cast drops the fraction: 41.7 shows as 41.
        Need<Text>(root, "Page1/BarText").SetText("人口 " + std::to_string(static_cast<int>(v)) + "/100");
    });
    Need<Button>(root, "Page1/Minus").onClick.AddListener([&bar] { bar.SetValue(bar.value() - 1); });
    Need<Button>(root, "Page1/Plus").onClick.AddListener([&bar] { bar.SetValue(bar.value() + 1); });
    Need<InputField>(root, "Page2/Name").onSubmit.AddListener([&root](const std::string& name) {
        Need<Text>(root, "Page2/Greeting").SetText(name.empty() ? "" : "你好，" + name + "！");
    });
    Need<Button>(root, "Page2/QuitButton").onClick.AddListener([] { engine::Application::Quit(); });
}

void UiDemo::Start() {
    static const char* names[] = {"农田", "伐木场", "采石场", "铁矿", "水井", "磨坊"};
    auto row = engine::Resources::LoadTemplate("Prefabs/UiDemo/Row");
    engine::GameObject* content = gameObject().FindChild("Page0/Viewport/Content");
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* r = engine::Instantiate(*row, content);
        r->SetName("Row" + std::to_string(i));
        // Six rows share a level: row 13 gets names[1] and level 3.
        int level = i / 6 + 1;
        Need<Text>(*r, "Text")
            .SetText(std::string(names[i % 6]) + " <color=#8b5a2b>Lv " + std::to_string(level) + "</color>");
        auto& s = Need<Slider>(*r, "Bar");
        // Spreads the bars over 0 to 100 without repeats in 30 rows: row 3 gives 111 % 101 = 10.
        s.SetValue(static_cast<float>((i * 37) % 101));
        Need<Text>(*r, "Bar/Text").SetText(std::to_string(static_cast<int>(s.value())) + "/100");
    }
}

void UiDemo::Update() {
    int hours = static_cast<int>(std::floor(engine::Time::timeAsDouble()));
    // The text is rebuilt only when the hour changes; shownHour_ starts at -1 so that hour 0 is
    // drawn. After 49.5 seconds, hours is 49, which shows day 3, hour 1.
    if (hours == shownHour_) return;
    shownHour_ = hours;
    Need<Text>(gameObject(), "Top/Clock")
        .SetText("第" + std::to_string(hours / 24 + 1) + "天 " + std::to_string(hours % 24) + "时");
}

void UiDemo::Report(const std::string& line) {
    reports_.push_back(line);
    // Keeps the latest 12 lines; a thirteenth pushes out the oldest.
    if (reports_.size() > 12) reports_.erase(reports_.begin());
    std::string text = "报告：";
    for (std::size_t i = 0; i < reports_.size(); ++i) text += (i ? " " : "") + reports_[i];
    Need<Text>(gameObject(), "Log/Text").SetText(text);
}

}  // namespace tindrel::app
