/*
 * Turns JSON nodes into game objects below a parent or at the scene root, recursing through
 * templates and children. Build checks the node and expands "repeat", and BuildOne makes a single
 * object, then applies its active flag, components and children in that order. A failure throws
 * and leaves the partly built objects in place, so the caller has to discard them. Fixups gathered
 * in the LoadContext wait until the caller runs them after the build.
 */
#include <stdexcept>

#include "EngineImpl.h"

namespace engine {

namespace {

constexpr int kMaxDepth = 64;

std::string ReplaceIndex(std::string text, int index) {
    const std::string key = "{i}";
    // The search goes on from the replaced spot; an inserted number cannot contain the key, so the
    // loop ends.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), std::to_string(index));
    return text;
}

std::string Where(const GameObject* parent, const std::string& name) {
    return parent ? parent->GetPath() + "/" + name : name;
}

}  // namespace

void LoadContext::RunFixups() {
    // Fixups may add fixups (nested templates); run until none are left.
    for (std::size_t i = 0; i < fixups_.size(); ++i) {
        // Moved to a local first, since a fixup that appends another could relocate the stored
        // elements while it runs.
        auto fn = std::move(fixups_[i]);
        fn();
    }
    fixups_.clear();
}

GameObject* ObjectBuilder::Build(const nlohmann::json& node, GameObject* parent, LoadContext& context, int depth) {
    if (!node.is_object())
        throw std::runtime_error("an object entry under " + Where(parent, "") + " is not a JSON object");
    const std::string name = node.value("name", std::string("GameObject"));
    if (!node.contains("repeat")) return BuildOne(node, name, parent, context, depth);
    const int count = node.at("repeat").get<int>();
    const int from = node.value("repeatFrom", 0);
    if (count < 0 || count > 10000) throw std::runtime_error("bad \"repeat\" count at " + Where(parent, name));
    GameObject* first = nullptr;
    // With name "Slot{i}", "repeat" 3 and "repeatFrom" 1 this makes Slot1, Slot2 and Slot3 and
    // returns Slot1.
    for (int k = 0; k < count; ++k) {
        GameObject* o = BuildOne(node, ReplaceIndex(name, from + k), parent, context, depth);
        if (!first) first = o;
    }
    return first;
}

GameObject* ObjectBuilder::BuildOne(const nlohmann::json& node, const std::string& name, GameObject* parent,
                                    LoadContext& context, int depth) {
    // Templates and children both add one to the depth, so a template that includes itself throws
    // at depth 65 instead of exhausting the stack.
    if (depth > kMaxDepth)
        throw std::runtime_error("objects nested too deep (a template that includes itself?) at " +
                                 Where(parent, name));
    GameObject* object = nullptr;
    if (node.contains("template")) {
        const std::string path = node.at("template").get<std::string>();
        auto source = Resources::LoadTemplate(path);
        // The template builds the object first; components and children of this node are then
        // added to those it brought, not put in their place.
        object = Build(source->data(), parent, context, depth + 1);
        // A node without a "name" keeps the name the template gave; an explicit "GameObject" still
        // renames.
        object->SetName(name == "GameObject" && !node.contains("name") ? object->name() : name);
    } else {
        object = EngineAccess::NewObject(name, scene_, parent);
    }
    if (node.contains("active")) {
        EngineAccess::ActiveSelf(*object) = node.at("active").get<bool>();
        EngineAccess::SetActiveInHierarchy(*object, parent ? parent->activeInHierarchy() : true);
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) throw std::runtime_error("\"components\" of " + object->GetPath() + " is not an array");
        for (const auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                throw std::runtime_error("a component of " + object->GetPath() + " has no \"type\"");
            const std::string type = entry["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) throw std::runtime_error("unknown component type \"" + type + "\" on " + object->GetPath());
            nlohmann::json properties = entry;
            properties.erase("type");
            Component* raw = component.get();
            // The owner is set before Load so that loading can reach its object, and a component
            // whose Load throws is never added.
            EngineAccess::SetGameObject(*raw, object);
            raw->Load(properties, context);
            object->AddComponent(std::move(component));
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) throw std::runtime_error("\"children\" of " + object->GetPath() + " is not an array");
        for (const auto& child : *it) Build(child, object, context, depth + 1);
    }
    return object;
}

}  // namespace engine
