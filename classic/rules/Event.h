#pragma once
// The classic chapter's typed event bus: one list of parameterless handlers per event class.
//
// - A handler is an object and one of its member functions; two handlers are equal when both
//   are the same. Register appends (the same handler twice runs twice); UnRegister removes the
//   last equal one and ignores a handler that is not there.
// - Trigger calls the handlers in registration order, synchronously, over a copy of the list:
//   a handler that registers or unregisters (itself or another) during a trigger changes the
//   next trigger, not this one. A handler that throws ends the trigger and the error goes to
//   the caller.
// - The lists live for the whole program; every behaviour that registers unregisters in its
//   destruction step, so a scene entered again has one registration per handler.
// Main thread only.

#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

namespace tindrel1 {

namespace detail {
struct AnyClass {};
constexpr std::size_t kMemberPointerSize = sizeof(void(AnyClass::*)());
}  // namespace detail

template <class T>
class Event {
public:
    template <class C>
    static void Register(C* object, void (C::*method)()) {
        handlers().push_back(Make(object, method));
    }

    template <class C>
    static void UnRegister(C* object, void (C::*method)()) {
        auto& list = handlers();
        const Handler wanted = Make(object, method);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->Same(wanted)) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    static void Trigger() {
        if (handlers().empty()) return;
        const std::vector<Handler> copy = handlers();
        for (const Handler& h : copy) h.call();
    }

    static std::size_t Count() { return handlers().size(); }

private:
    struct Handler {
        const void* object;
        std::type_index type;
        unsigned char method[detail::kMemberPointerSize];
        std::function<void()> call;

        bool Same(const Handler& o) const {
            return object == o.object && type == o.type && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };

    template <class C>
    static Handler Make(C* object, void (C::*method)()) {
        static_assert(sizeof(method) == sizeof(Handler::method), "member pointers of one size");
        Handler h{object, std::type_index(typeid(C)), {}, [object, method] { (object->*method)(); }};
        std::memcpy(h.method, &method, sizeof method);
        return h;
    }

    static std::vector<Handler>& handlers() {
        static std::vector<Handler> list;
        return list;
    }
};

// What each event asks for; none carries data.
class TopTextEvent : public Event<TopTextEvent> {};              // redraw the status line
class UpTextEvent : public Event<UpTextEvent> {};                // redraw the resource board
class SwitchUpTextEvent : public Event<SwitchUpTextEvent> {};    // switch the board's mode
class BottomTextEvent : public Event<BottomTextEvent> {};        // redraw the action labels
class ShowTextOnceEvent : public Event<ShowTextOnceEvent> {};    // redraw every page and the detail line
class CalcHumAmountEvent : public Event<CalcHumAmountEvent> {};  // head counts into houses and camps
class ResGetSpeedEvent : public Event<ResGetSpeedEvent> {};      // recompute the production rates
class UnLockEvent : public Event<UnLockEvent> {};                // derive unlock states
class VicChanceCalcEvent : public Event<VicChanceCalcEvent> {};  // recompute the victory chances
class ExitGameEvent : public Event<ExitGameEvent> {};            // save and quit

}  // namespace tindrel1
