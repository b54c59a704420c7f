#pragma once
// Ordered callback lists with handles, shared by typed events and bindable values.
//
// Rules:
// - Callbacks run in registration order.
// - A callback registered while the list is being run is not called in that run; one removed
//   while it runs is not called any more, not even later in the same run.
// - An exception from a callback leaves the run (the remaining callbacks of that run are not
//   called) and reaches the caller.
// - Unregistration::UnRegister() removes the callback; calling it twice, or after the list is
//   gone, is harmless.
// - UnRegisterWhenGameObjectDestroyed(object) ends the registration when that scene object (or
//   component) is destroyed: from then on the callback is never called again and is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace platform::arch {

namespace detail {

struct EntryBase {
    bool removed = false;
    std::shared_ptr<engine::LifeToken> owner;  // set by UnRegisterWhenGameObjectDestroyed
    bool Live() const { return !removed && (!owner || owner->alive); }
};

}  // namespace detail

class Unregistration {
public:
    Unregistration() = default;
    explicit Unregistration(std::weak_ptr<detail::EntryBase> entry) : entry_(std::move(entry)) {}

    void UnRegister() {
        if (auto e = entry_.lock()) e->removed = true;
    }
    // Ties the registration to a scene object's life (a game object or a component).
    const Unregistration& UnRegisterWhenGameObjectDestroyed(const engine::Object& owner) const {
        if (auto e = entry_.lock()) e->owner = owner.lifeToken();
        return *this;
    }

private:
    std::weak_ptr<detail::EntryBase> entry_;
};

template <class... Args>
class CallbackList {
public:
    Unregistration Add(std::function<void(Args...)> callback) {
        auto entry = std::make_shared<Entry>();
        entry->callback = std::move(callback);
        Prune();
        entries_.push_back(entry);
        return Unregistration(std::weak_ptr<detail::EntryBase>(entry));
    }

    void Invoke(const Args&... args) {
        const auto snapshot = entries_;  // callbacks may register or remove others
        for (const auto& entry : snapshot) {
            if (entry->Live()) entry->callback(args...);
        }
        Prune();
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    // Live registrations (for tests and diagnostics).
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->Live() ? 1 : 0;
        return n;
    }

private:
    struct Entry : detail::EntryBase {
        std::function<void(Args...)> callback;
    };

    void Prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform::arch
