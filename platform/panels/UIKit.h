#pragma once
// The panel kit: panels opened, fetched, shown, hidden and closed by their class, at one common
// level.
//
// Rules:
// - InitResourceLoader() comes first; opening a panel before it throws std::logic_error.
// - OpenPanel<T>(level, data): instantiates the template "Prefabs/" + T::Name (or T::Template,
//   when the view names its own resource path) as the last child
//   of the level's object ("UIRoot/Common" in the current scene, made with a Canvas when first
//   needed), names the object exactly T::Name, adds the view T to it, binds its controls, then
//   runs Init(data) and Open(data). A missing template throws engine::MissingResourceError; a
//   template without a control the view names throws std::runtime_error, and nothing of that
//   panel is left behind. A class that is open already is returned as it is (no step runs again).
// - GetPanel<T>(): the open panel of the class, or nullptr (never opened, closed, or gone with its
//   scene). ShowPanel / HidePanel / ClosePanel act on it, and do nothing when there is none.
// Main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>

#include "engine/GameObject.h"
#include "platform/panels/UIPanel.h"

namespace platform::panels {

enum class UILevel { Common };

class UIKit {
public:
    static void InitResourceLoader();
    static bool ResourceLoaderReady();
    static std::string TemplatePath(const std::string& name) { return "Prefabs/" + name; }
    template <class T>
    static std::string TemplateOf() {
        if constexpr (requires { T::Template; }) return T::Template;
        else return TemplatePath(T::Name);
    }

    template <class T>
    static T* OpenPanel(UILevel level = UILevel::Common, std::shared_ptr<UIPanelData> data = nullptr) {
        static_assert(std::is_base_of_v<UIPanel, T>, "a panel derives from UIPanel");
        if (T* open = GetPanel<T>()) return open;
        engine::GameObject& root = Instantiate(TemplateOf<T>(), T::Name, level);
        T* panel = root.AddComponent<T>();
        Build(typeid(T), *panel, data);
        return panel;
    }
    template <class T>
    static T* OpenPanel(std::shared_ptr<UIPanelData> data) {
        return OpenPanel<T>(UILevel::Common, std::move(data));
    }

    template <class T>
    static T* GetPanel() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    static void ShowPanel() {
        if (T* p = GetPanel<T>()) p->Show();
    }
    template <class T>
    static void HidePanel() {
        if (T* p = GetPanel<T>()) p->Hide();
    }
    template <class T>
    static void ClosePanel() {
        if (T* p = GetPanel<T>()) p->Close();
    }

    // Makes the scene object `objectName` the last child of the object `parentName`, with scale 1
    // and both rectangle offsets zero, so that a panel anchored to its parent's corners fills it.
    // Throws std::runtime_error naming the object that is missing.
    static void PlaceUnder(const std::string& objectName, const std::string& parentName);

    // Tests only: forget the loader and every open panel.
    static void ResetForTests();

private:
    friend class UIPanel;
    static engine::GameObject& Instantiate(const std::string& templatePath, const std::string& name, UILevel level);
    // Binds, remembers and runs the opening steps; undoes the panel when binding fails.
    static void Build(std::type_index type, UIPanel& panel, const std::shared_ptr<UIPanelData>& data);
    static UIPanel* Find(std::type_index type);
    static void Forget(const UIPanel& panel);
};

}  // namespace platform::panels
