/*
 * Start finds the panel once, then Bind attaches one handler to each named button and throws if
 * the button is missing. The handlers capture nothing, so they hold no pointer to a SceneTitle
 * that a scene change has destroyed.
 */
#include "launcher/SceneTitle.h"

#include <functional>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"
#include "launcher/TapSDKController.h"
#include "platform/settings/Settings.h"

namespace Tindrel1EX {

namespace {

using Handler = std::function<void()>;

const Handler& Button1Handler() {
    static const Handler handler = [] { engine::SceneManager::LoadScene("Tindrel1"); };
    return handler;
}

const Handler& Button1EXHandler() {
    static const Handler handler = [] { engine::SceneManager::LoadScene("Tindrel1EX"); };
    return handler;
}

const Handler& ButtonV2Handler() {
    // The account id and the setting are read at each click, not when the handler is made, so a
    // later sign-in or sign-out counts.
    static const Handler handler = [] {
        if (SceneTitle::MayOpenV2(TapSDKController::用户ID, platform::settings::Current().V2AccountId()))
            engine::SceneManager::LoadScene("TindrelV2");
    };
    return handler;
}

void Bind(engine::GameObject& panel, const char* name, const Handler& handler) {
    engine::GameObject* child = nullptr;
    // Direct children only, and the first match wins.
    for (engine::GameObject* c : panel.children())
        if (c->name() == name) {
            child = c;
            break;
        }
    auto* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) throw std::runtime_error(std::string("The title screen has no button Canvas/Panel/") + name);
    button->onClick.AddListener(handler);
}

}  // namespace

bool SceneTitle::MayOpenV2(std::string_view userId, std::string_view v2AccountId) {
    // Without the empty test, a signed-out player and an unset account id would compare equal and
    // open V2.
    return !userId.empty() && userId == v2AccountId;
}

void SceneTitle::Start() {
    engine::GameObject* panel = engine::GameObject::Find("Canvas/Panel");
    if (!panel) throw std::runtime_error("The title screen has no Canvas/Panel");
    Bind(*panel, "Button1", Button1Handler());
    Bind(*panel, "Button1EX", Button1EXHandler());
    Bind(*panel, "ButtonV2", ButtonV2Handler());
}

}  // namespace Tindrel1EX
