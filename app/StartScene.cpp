/*
 * Picks which scene to load: the asked one directly, or kStartScene with the asked one noted in
 * TapSDKController as the place to go on to.
 */
#include "app/StartScene.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "launcher/TapSDKController.h"

namespace tindrel::app {

namespace {

// The scenes that show the account's name but never sign in themselves.
constexpr std::array<const char*, 1> kNeedTheAccount = {"Tindrel2"};

bool NeedsTheAccount(const std::string& scene) {
    return std::any_of(kNeedTheAccount.begin(), kNeedTheAccount.end(), [&](const char* s) { return scene == s; });
}

}  // namespace

bool OpenStartScene(engine::Engine& engine, const std::optional<std::string>& asked) {
    const std::string scene = asked.value_or(kStartScene);
    if (!NeedsTheAccount(scene)) return engine.LoadSceneNow(scene);
    // Checked here because the load below reports on kStartScene, so a missing target would go
    // unnoticed.
    if (!engine::SceneManager::HasScene(scene)) return false;
    TapSDKController::GoStraightTo(scene);
    return engine.LoadSceneNow(kStartScene);
}

}  // namespace tindrel::app
