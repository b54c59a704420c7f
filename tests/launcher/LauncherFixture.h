#pragma once
// A first scene driven through the engine with the local store SDK over a fake cloud store and
// the local real-name service, as the program runs them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/testing/UiDriver.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/FakeCloudStore.h"

namespace launchertest {

inline const std::string kDialog = "StoreSignIn/Shade/Dialog";
inline const std::string kPanel = "Canvas/MainPanel/";
inline constexpr const char* kStartScene = "SceneStart";
inline constexpr const char* kClientToken = "Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB";

class LauncherTest : public ::testing::Test {
protected:
    LauncherTest();
    ~LauncherTest() override;

    // One start of the program in its first scene; its creation steps run at once.
    void StartFirstScene();
    // An account signed in during an earlier run (remembered by the store), then a fresh run.
    std::string SignedInEarlier(const std::string& nickname);
    // Types the nickname into the store's dialog and confirms; steps until the sign-in settled.
    void SignInThroughDialog(const std::string& nickname);
    // A cloud store other than the fake (set before the first scene starts).
    void UseCloud(std::shared_ptr<platform::cloud::ICloudStore> store);

    bool Shown(const std::string& path) const { return ui.Visible(path); }
    std::string Status() const { return ui.Label("Canvas/Text"); }
    std::string SceneName() { return h.engine().scene().name(); }
    std::size_t CountLog(const std::string& exact);
    void ExpectNoSecretsLogged();

    engine::testing::EngineHarness h;
    engine::ui::testing::UiDriver ui{h};
    std::shared_ptr<platform::cloud::FakeCloudStore> cloud;
};

}  // namespace launchertest
