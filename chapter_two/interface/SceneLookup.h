#pragma once
// Finding the interface's scene objects and their controls by path.
//
// Rules:
// - Paths are below the given object, inactive objects included ("Viewport/Content/Build3").
// - A missing object or component throws engine::MissingReferenceError naming the path: the scene
//   or a template lacks what the interface expects, which ends the calling step.

#include <string>
#include <string_view>

#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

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

}  // namespace tindrel2
