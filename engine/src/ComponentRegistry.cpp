/*
 * Maps type names to factories that build components, in one table shared by the whole process and
 * guarded by a mutex.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
};

Registry& TheRegistry() {
    // Built on first use, so registering from another file's static initialiser works whatever the
    // initialisation order.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A later registration under the same name replaces the earlier one.
    r.factories[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.find(typeName) != r.factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    Factory factory;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(typeName);
        if (it == r.factories.end()) return nullptr;
        // The factory is copied so that it runs after the lock is released; one that uses the
        // registry itself would otherwise deadlock.
        factory = it->second;
    }
    return factory();
}

std::vector<std::string> ComponentRegistry::Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& [name, f] : r.factories) names.push_back(name);
    return names;
}

}  // namespace engine
