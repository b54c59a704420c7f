#pragma once
// Component types by name, for scene and template files.
//
// Rules:
// - Each library registers its component types through an explicit function (for example
//   RegisterFoundationComponents()) that the program and the tests call; nothing relies on static
//   initialisers. Registering a name again replaces the earlier entry (registration functions may
//   be called more than once).
// - A file entry {"type": "Name", ...} is built by the factory of "Name"; the entry without "type"
//   is then handed to Component::Load() before any creation step. An unknown type name is an
//   error naming the type and the object path: the build of that file stops.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

class GameObject;

// Handed to Component::Load(): lets a component resolve references to other objects of the same
// file once the whole tree exists (before the creation steps run).
class LoadContext {
public:
    explicit LoadContext(GameObject* root) : root_(root) {}
    // The root object of the template being built, set once its whole tree exists: read it in a
    // deferred fixup. For a scene file it stays nullptr (resolve paths with Scene::FindByPath).
    GameObject* root() const { return root_; }
    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();
    void SetRoot(GameObject* root) { root_ = root; }

private:
    GameObject* root_;
    std::vector<std::function<void()>> fixups_;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string typeName, Factory factory);
    template <class T>
    static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static bool Has(std::string_view typeName);
    // nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine
