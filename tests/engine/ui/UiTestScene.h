#pragma once
// Harness for the UI tests: the test assets, the UI components registered, a scene loaded, and
// a recorder of every report the toggles give.

#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"

namespace uitest {

inline engine::testing::EngineHarness::Options TestAssets() {
    engine::testing::EngineHarness::Options o;
    o.assetsRoot = TINDREL_UI_TEST_ASSETS;
    return o;
}

struct UiScene {
    explicit UiScene(const std::string& scene)
        : harness((engine::ui::RegisterUiComponents(), TestAssets())), ui(harness) {
        if (!harness.LoadScene(scene)) throw std::runtime_error("no test scene " + scene);
    }
    template <class T>
    T& Get(const std::string& path) {
        return harness.Get<T>(path);
    }
    // Records "name:1" / "name:0" for every report of the toggle at `path`.
    void Record(const std::string& path) {
        std::string name = path.substr(path.rfind('/') + 1);
        Get<engine::ui::Toggle>(path).onValueChanged.AddListener(
            [this, name](bool on) { reports.push_back(name + (on ? ":1" : ":0")); });
    }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
    std::vector<std::string> reports;
};

}  // namespace uitest
