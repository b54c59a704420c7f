/*
 * Boots the classic scene by stacking the rules, the log and the interface on its own object
 * during the first-frame step. The interface is created by registered name, so a missing
 * registration costs a warning, not the start.
 */
#include "classic/rules/AutoAddScripts.h"

#include <nlohmann/json.hpp>

#include "classic/rules/MSGManager.h"
#include "classic/rules/Main.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Types.h"

namespace tindrel1 {

void AutoAddScripts::Load(const nlohmann::json& properties, engine::LoadContext& context) {
    if (!properties.is_object() || !properties.contains("eventsystem")) return;
    const std::string path = properties.at("eventsystem").get<std::string>();
    // The path is captured by value because the lookup runs after this function has returned.
    context.Defer([this, path] { eventsystem = engine::ui::FindRelative(&gameObject(), path); });
}

void AutoAddScripts::Start() {
    gameObject().AddComponent<Main>();
    gameObject().AddComponent<MSGManager>();
    if (auto ui = engine::ComponentRegistry::Create(kInterfaceType)) gameObject().AddComponent(std::move(ui));
    else engine::Debug::LogWarning(std::string("经典章节的界面未注册：") + kInterfaceType);
}

void RegisterClassicRulesComponents() { engine::ComponentRegistry::Register<AutoAddScripts>("AutoAddScripts"); }

}  // namespace tindrel1
