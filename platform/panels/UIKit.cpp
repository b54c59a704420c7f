/*
 * Makes panels from templates, remembers the open one of each class and takes them down again.
 * Opening instantiates the template under the common object; Build then binds the controls,
 * records the panel and runs its opening steps. The record is a map in one static state, which
 * Find and Forget share. Closing runs the panel's hook, drops its references, removes it from the
 * map and destroys its object.
 */
#include "platform/panels/UIKit.h"

#include <map>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace platform::panels {

namespace {

struct KitState {
    bool ready = false;
    std::map<std::type_index, engine::Ref<UIPanel>> open;
};

KitState& State() {
    static KitState state;
    return state;
}

// Tries the whole path before the root alone, so a scene with UIRoot but no Common gains only the
// missing child.
engine::GameObject& CommonLevel() {
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (engine::GameObject* level = scene.FindByPath("UIRoot/Common")) return *level;
    engine::GameObject* root = scene.FindByPath("UIRoot");
    if (!root) {
        root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::ui::RectTransform>();  // the page draws only objects with a rect
        root->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject* common = engine::GameObject::Create("Common", root);
    common->AddComponent<engine::ui::RectTransform>()->Fill();
    return *common;
}

}  // namespace

void UIPanel::Show() {
    gameObject().SetActive(true);
    OnShow();
}

void UIPanel::Hide() {
    gameObject().SetActive(false);
    OnHide();
}

// OnClose runs while the data and control references are still set, so an override can read them.
void UIPanel::Close() {
    OnClose();
    ClearUIComponents();
    UIKit::Forget(*this);
    engine::Destroy(&gameObject());
}

void UIKit::InitResourceLoader() { State().ready = true; }
bool UIKit::ResourceLoaderReady() { return State().ready; }

engine::GameObject& UIKit::Instantiate(const std::string& templatePath, const std::string& name, UILevel level) {
    if (!State().ready) throw std::logic_error("panel kit: the resource loader is not initialised");
    (void)level;  // one level: Common
    // Loaded before CommonLevel() is called, so a missing template adds no UIRoot to the scene.
    auto source = engine::Resources::LoadTemplate(templatePath);
    engine::GameObject* root = engine::Instantiate(*source, &CommonLevel());
    root->SetName(name);
    return *root;
}

void UIKit::Build(std::type_index type, UIPanel& panel, const std::shared_ptr<UIPanelData>& data) {
    try {
        panel.BindControls(panel.gameObject());
    } catch (...) {
        // A template that lacks a control leaves nothing behind.
        panel.gameObject().SetActive(false);
        engine::Destroy(&panel.gameObject());
        throw;
    }
    // Recorded before Init, so OnInit or OnOpen can already fetch this panel by its class.
    // Assigning also replaces a stale entry that Find treats as gone.
    State().open[type] = engine::Ref<UIPanel>(&panel);
    panel.Init(data);
    panel.Open(data);
}

UIPanel* UIKit::Find(std::type_index type) {
    auto& open = State().open;
    auto it = open.find(type);
    if (it == open.end()) return nullptr;
    UIPanel* panel = it->second.get();
    // A panel being destroyed counts as gone.
    if (!panel || panel->destroyPending() || panel->gameObject().destroyPending()) return nullptr;
    return panel;
}

void UIKit::Forget(const UIPanel& panel) {
    // Matches the object, not the class: closing an old panel leaves a newer one of the same class
    // recorded.
    std::erase_if(State().open, [&](const auto& entry) { return entry.second.get() == &panel; });
}

void UIKit::PlaceUnder(const std::string& objectName, const std::string& parentName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    // Both names are resolved before the move, so a missing parent leaves the object where it was.
    if (!object) throw std::runtime_error("no scene object " + objectName);
    engine::GameObject* parent = engine::GameObject::Find(parentName);
    if (!parent) throw std::runtime_error("no scene object " + parentName);
    object->SetParent(parent);
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) {
        rect->localScale = {1, 1, 1};
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

void UIKit::ResetForTests() { State() = KitState{}; }

}  // namespace platform::panels
