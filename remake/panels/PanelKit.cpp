/*
 * Holds the one table of open views behind PanelKit's templates, and makes the objects they sit
 * on. OpenPanel calls Instantiate, then Remember, and later lookups go through Find.
 */
#include "remake/panels/PanelKit.h"

#include <map>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Tindrel1EX {

namespace {

struct KitState {
    bool ready = false;
    std::map<std::type_index, engine::Ref<ViewBase>> open;
};

KitState& State() {
    static KitState state;
    return state;
}

// An existing "UIRoot" is reused and just "Common" added below it; a canvas is made when the root
// itself is missing.
engine::GameObject& CommonLevel() {
    if (engine::GameObject* level = engine::SceneManager::GetActiveScene().FindByPath("UIRoot/Common")) return *level;
    engine::GameObject* root = engine::SceneManager::GetActiveScene().FindByPath("UIRoot");
    if (!root) {
        root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject* common = engine::GameObject::Create("Common", root);
    common->AddComponent<engine::ui::RectTransform>()->Fill();
    return *common;
}

}  // namespace

void PanelKit::InitResLoader() { State().ready = true; }
bool PanelKit::ResLoaderReady() { return State().ready; }

engine::GameObject& PanelKit::Instantiate(const std::string& name) {
    if (!State().ready) throw std::logic_error("the panel kit's resource loader is not initialised");
    auto source = engine::Resources::LoadTemplate("Prefabs/" + name);
    engine::GameObject* root = engine::Instantiate(*source, &CommonLevel());
    root->SetName(name);
    return *root;
}

// Overwrites the entry of the same class, so a view opened again in a new scene replaces the one
// that is gone.
void PanelKit::Remember(std::type_index type, ViewBase* view) { State().open[type] = engine::Ref<ViewBase>(view); }

ViewBase* PanelKit::Find(std::type_index type) {
    auto& open = State().open;
    auto it = open.find(type);
    return it == open.end() ? nullptr : it->second.get();
}

// Clears the ready flag too: InitResLoader() has to run again before the next OpenPanel.
void PanelKit::Reset() { State() = KitState{}; }

}  // namespace Tindrel1EX
