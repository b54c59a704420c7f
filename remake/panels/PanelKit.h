#pragma once
// Opening, fetching, showing and hiding the remake's views by class, at one common level.
//
// - InitResLoader() must run before the first OpenPanel (UIController's creation step does it).
// - OpenPanel<T>(data): builds the template "Prefabs/" + T::Name under the common level (an object
//   "UIRoot/Common" of the current scene, made when first needed), names it T::Name, puts the
//   view on it, binds its controls, then Init(data) and Open(data). A class already open is
//   returned as it is, its steps not run again.
// - GetPanel<T>(): the open view of that class, or nullptr (never opened, or its scene is gone).
// - ShowPanel<T>() / HidePanel<T>(): activate or deactivate its object; nothing when not open.
// Main thread only.

#include <memory>
#include <string>
#include <typeindex>

#include "engine/GameObject.h"
#include "remake/panels/ViewBase.h"

namespace Tindrel1EX {

class PanelKit {
public:
    static void InitResLoader();
    static bool ResLoaderReady();

    template <class T>
    static T* OpenPanel(std::shared_ptr<PanelData> data = nullptr) {
        if (T* open = GetPanel<T>()) return open;
        engine::GameObject& root = Instantiate(T::Name);
        T* view = root.AddComponent<T>();
        Remember(typeid(T), view);
        view->BindControls(root);
        view->Init(std::move(data));
        view->Open(nullptr);
        return view;
    }

    template <class T>
    static T* GetPanel() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    static void ShowPanel() {
        if (T* view = GetPanel<T>()) view->gameObject().SetActive(true);
    }

    template <class T>
    static void HidePanel() {
        if (T* view = GetPanel<T>()) view->gameObject().SetActive(false);
    }

    // Tests: forget every open panel (their scene is gone with the engine).
    static void Reset();

private:
    static engine::GameObject& Instantiate(const std::string& name);
    static void Remember(std::type_index type, ViewBase* view);
    static ViewBase* Find(std::type_index type);
};

}  // namespace Tindrel1EX
