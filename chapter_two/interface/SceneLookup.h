#pragma once
// Finding the interface's scene objects and their controls by path.
//
// Rules:
// - Paths are below the given object, inactive objects included ("Viewport/Content/Build3").
// - A missing object or component throws engine::MissingReferenceError naming the path: the scene
//   or a template lacks what the interface expects, which ends the calling step.
// - MakeRows copies a template into a list, one copy per index, each with its index's click.

#include <functional>
#include <string>
#include <string_view>

#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"

namespace tindrel2 {

inline engine::GameObject& ChildAt(const engine::GameObject& parent, std::string_view path) {
    engine::GameObject* child = parent.FindChild(path);
    if (!child) throw engine::MissingReferenceError("No object " + parent.GetPath() + "/" + std::string(path));
    return *child;
}

template <class T>
T& ComponentAt(const engine::GameObject& parent, std::string_view path) {
    engine::GameObject& object = path.empty() ? const_cast<engine::GameObject&>(parent) : ChildAt(parent, path);
    T* component = object.GetComponent<T>();
    if (!component)
        throw engine::MissingReferenceError("No " + engine::ShortTypeName(typeid(T)) + " on " + object.GetPath());
    return *component;
}

// Copies of the template at `templatePath` as the last children of `content`, named prefix + i
// for i from `first` to `last`; the button at `buttonPath` in each copy ("" its root) calls
// onClick(i). Each copy is shown or hidden as `shown` says.
inline void MakeRows(engine::GameObject& content, const std::string& templatePath, const std::string& prefix, int first,
                     int last, const std::string& buttonPath, bool shown, const std::function<void(int)>& onClick) {
    const auto source = engine::Resources::LoadTemplate(templatePath);
    for (int i = first; i <= last; ++i) {
        engine::GameObject* row = engine::Instantiate(*source, &content);
        row->SetName(prefix + std::to_string(i));
        ComponentAt<engine::ui::Button>(*row, buttonPath).onClick.AddListener([onClick, i] { onClick(i); });
        row->SetActive(shown);
    }
}

}  // namespace tindrel2
