#pragma once
// Game objects: a name, a parent, ordered children, an active flag, components.
//
// Rules:
// - The scene owns its root objects; every object owns its children and its components.
//   Raw pointers stay valid until the engine carries out the destruction at the end of a frame;
//   keep a Ref<> when a pointer must outlive a frame.
// - activeInHierarchy() is activeSelf() of the object and of every ancestor. Becoming active in
//   the hierarchy runs the creation steps still pending in that subtree (tree order).
// - Find(name) searches the current scene for an active object; a name with '/' is a path that
//   matches the object's nearest ancestors ("a/b" = an object b whose parent is a; a leading '/'
//   anchors at a root). FindChild("a/b/c") walks descendants by name, inactive ones too.
//   Both return nullptr when nothing matches; the first match in tree order wins.
// - SetParent() appends the object as the last child (nullptr: a root of the scene).
// - Destroy() (free functions below) is deferred to the end of the frame and takes the object's
//   children and components; destruction steps run parent first, then children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneChanges.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // A new active object: a root of the current scene, or the last child of parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        if (name == name_) return;
        name_ = std::move(name);
        NoteSceneChange();
    }
    // "Root/child/grandchild", for messages and the test harness.
    std::string GetPath() const;

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    std::vector<GameObject*> children() const;
    std::size_t GetSiblingIndex() const;
    GameObject* FindChild(std::string_view path) const;
    Scene& scene() const { return *scene_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (the component registry); runs its creation step.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyPending() const { return destroyMarked_; }
    // Counts every component added to or removed from this object (for caches of its parts).
    std::uint32_t componentsVersion() const { return componentsVersion_; }

private:
    friend class Scene;
    friend struct EngineAccess;
    GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyMarked_ = false;
    std::uint32_t componentsVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Deferred to the end of the frame. Null is ignored; destroying twice is harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
