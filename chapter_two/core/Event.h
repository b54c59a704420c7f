#pragma once
// Chapter two's typed event bus: one static handler list per event class, no payload.
//
// Rules:
// - Register(target, method) appends the handler; a handler registered twice runs twice.
// - UnRegister(target, method) removes the last registration of that same target and method;
//   nothing happens when there is none.
// - Trigger() calls the handlers registered when it starts, in registration order, inside the
//   call; a handler may register or unregister meanwhile without changing this call's list. A
//   handler that throws ends only its own call (logged); the others still run.
// - The lists are static: they outlive scene changes, so every listener unregisters when it is
//   destroyed. Main thread only.
//
//   struct ShowTextPerSecondEvent : Event<ShowTextPerSecondEvent> {};
//   ShowTextPerSecondEvent::Register(this, &T2UIManager::OnShowTextPerSecond);

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/Debug.h"

namespace tindrel2 {

template <class T>
class Event {
public:
    template <class C>
    static void Register(C* target, void (C::*method)()) {
        handlers().push_back(Handler{Identify(target, method), [target, method] { (target->*method)(); }});
    }

    template <class C>
    static void UnRegister(C* target, void (C::*method)()) {
        const Identity id = Identify(target, method);
        auto& list = handlers();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->id == id) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    static void Trigger() {
        const std::vector<Handler> snapshot = handlers();
        for (const Handler& h : snapshot) {
            try {
                h.call();
            } catch (const std::exception& e) {
                engine::Debug::LogException(engine::ShortTypeName(typeid(T)), e);
            }
        }
    }

    static std::size_t HandlerCount() { return handlers().size(); }

protected:
    Event() = default;

private:
    // A handler is known by its target object and its operation.
    struct Identity {
        const void* target = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> method{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        Identity id;
        std::function<void()> call;
    };

    template <class C>
    static Identity Identify(C* target, void (C::*method)()) {
        static_assert(sizeof(method) <= 16, "member pointers of this platform are larger than expected");
        Identity id{static_cast<const void*>(target), typeid(C), {}};
        std::memcpy(id.method.data(), &method, sizeof(method));
        return id;
    }

    static std::vector<Handler>& handlers() {
        static std::vector<Handler> list;
        return list;
    }
};

// Redraw the open panels.
struct ShowTextPerSecondEvent : Event<ShowTextPerSecondEvent> {};
// Save and quit.
struct ExitGameEvent : Event<ExitGameEvent> {};

}  // namespace tindrel2
