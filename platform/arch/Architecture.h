#pragma once
// Architecture container: models, systems and utilities behind interfaces, commands, typed events.
//
//   class Game : public platform::arch::Architecture<Game> {
//     void Init() override {                       // the registration step
//       RegisterUtility<IStorage>(std::make_shared<Storage>());
//       RegisterModel<IGameModel>(std::make_shared<GameModel>());
//       RegisterSystem<ITimeSystem>(std::make_shared<TimeSystem>());
//     }
//   };
//   class Controller : public engine::Behaviour, public platform::arch::IController {
//     platform::arch::IArchitecture& GetArchitecture() const override { return Game::Interface(); }
//   };
//   GetSystem<ITimeSystem>().Hour.Value();  SendCommand(AddCommand(3));  SendEvent<SecondEvent>();
//
// Rules:
// - One instance per container class, built by the first Architecture<T>::Interface() call:
//   the object is made, its registration step Init() runs, then OnInit() of every registered
//   model, then of every registered system, each group in registration order. While it is being
//   built, Interface() already returns it (a model's OnInit may fetch other parts). A model or
//   system registered after the build gets its OnInit() at once.
// - Interfaces are plain abstract classes; the object behind one derives from AbstractModel,
//   AbstractSystem or IUtility and from the interface. Fetching by interface returns the one
//   registered object; fetching an interface that nothing registered as that kind throws std::logic_error.
//   Registering an interface again replaces the earlier object (no second OnInit of the old one).
// - SendCommand runs the command's OnExecute() before it returns, with the container as the
//   command's architecture; a command may send further commands, which run nested, at once.
//   Controllers, systems and commands may send commands.
// - Events are typed by their class: SendEvent(e) calls every handler registered for exactly
//   that class, in registration order, inside the sending call (Registrations.h rules).
// - Architecture<T>::Reset() drops the instance (and every registration); the next Interface()
//   builds a new one. DestroyForTests() does the same between tests.
// Everything here is main-thread only.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/arch/Bindable.h"
#include "platform/arch/Registrations.h"

namespace platform::arch {

class IArchitecture;

// Everything that may reach the container: controllers, models, systems, commands.
class ArchitectureUser {
public:
    virtual ~ArchitectureUser() = default;
    virtual IArchitecture& GetArchitecture() const = 0;

    template <class I>
    I& GetModel() const;
    template <class I>
    I& GetSystem() const;
    template <class I>
    I& GetUtility() const;
    template <class C>
    void SendCommand(C&& command) const;
    template <class C, class... A>
    requires std::is_constructible_v<C, A...>
    void SendCommand(A&&... args) const;
    template <class E>
    void SendEvent(const E& event) const;
    template <class E>
    void SendEvent() const;
    template <class E, class F>
    Unregistration RegisterEvent(F&& handler) const;
};

// A behaviour (or any class) that hands out its container.
class IController : public ArchitectureUser {};

// Base of the objects that belong to one container (set when they are registered or sent).
class ArchitectureMember : public ArchitectureUser {
public:
    IArchitecture& GetArchitecture() const override {
        if (!architecture_) throw std::logic_error("not registered in an architecture container");
        return *architecture_;
    }
    void SetArchitecture(IArchitecture* architecture) { architecture_ = architecture; }

private:
    IArchitecture* architecture_ = nullptr;
};

class AbstractModel : public ArchitectureMember {
public:
    void Init() { OnInit(); }

protected:
    virtual void OnInit() = 0;
};

class AbstractSystem : public ArchitectureMember {
public:
    void Init() { OnInit(); }

protected:
    virtual void OnInit() = 0;
};

class IUtility {
public:
    virtual ~IUtility() = default;
};

class AbstractCommand : public ArchitectureMember {
public:
    void Execute() { OnExecute(); }

protected:
    virtual void OnExecute() = 0;
};

class IArchitecture {
public:
    virtual ~IArchitecture() = default;

    template <class I, class Impl>
    void RegisterModel(std::shared_ptr<Impl> model) {
        static_assert(std::is_base_of_v<AbstractModel, Impl>, "a model derives from AbstractModel");
        RegisterPart<I, AbstractModel>(models_by_interface_, models_, std::move(model));
    }

    template <class I, class Impl>
    void RegisterSystem(std::shared_ptr<Impl> system) {
        static_assert(std::is_base_of_v<AbstractSystem, Impl>, "a system derives from AbstractSystem");
        RegisterPart<I, AbstractSystem>(systems_by_interface_, systems_, std::move(system));
    }

    template <class I, class Impl>
    void RegisterUtility(std::shared_ptr<Impl> utility) {
        static_assert(std::is_base_of_v<I, Impl>, "the utility implements the interface");
        Put<I>(utilities_, utility);
    }

    template <class I>
    I& GetModel() {
        return Get<I>(models_by_interface_, "model");
    }
    template <class I>
    I& GetSystem() {
        return Get<I>(systems_by_interface_, "system");
    }
    template <class I>
    I& GetUtility() {
        return Get<I>(utilities_, "utility");
    }

    template <class C>
    requires std::is_base_of_v<AbstractCommand, std::remove_cvref_t<C>>
    void SendCommand(C&& command) {
        std::remove_cvref_t<C>& c = command;
        c.SetArchitecture(this);
        c.Execute();
    }

    template <class E>
    void SendEvent(const E& event) {
        if (auto* list = FindEvents<E>()) list->Invoke(event);
    }

    template <class E>
    Unregistration RegisterEvent(std::function<void(const E&)> handler) {
        auto& slot = events_[std::type_index(typeid(E))];
        if (!slot) slot = std::make_shared<CallbackList<const E&>>();
        return std::static_pointer_cast<CallbackList<const E&>>(slot)->Add(std::move(handler));
    }

    // Live handlers of one event class (tests and diagnostics).
    template <class E>
    std::size_t EventHandlerCount() {
        auto* list = FindEvents<E>();
        return list ? list->Count() : 0;
    }

protected:
    // The registration step.
    virtual void Init() = 0;

    // Runs the registration step and the initialisation of models, then systems.
    void Build();

private:
    using Parts = std::unordered_map<std::type_index, std::shared_ptr<void>>;

    template <class I, class Impl>
    static void Put(Parts& parts, const std::shared_ptr<Impl>& object) {
        parts[std::type_index(typeid(I))] = std::shared_ptr<void>(object, static_cast<I*>(object.get()));
    }

    template <class I>
    static I& Get(const Parts& parts, const char* kind) {
        auto it = parts.find(std::type_index(typeid(I)));
        if (it == parts.end()) throw std::logic_error(std::string("no ") + kind + " registered as " + typeid(I).name());
        return *static_cast<I*>(it->second.get());
    }

    template <class E>
    CallbackList<const E&>* FindEvents() {
        auto it = events_.find(std::type_index(typeid(E)));
        return it == events_.end() ? nullptr : static_cast<CallbackList<const E&>*>(it->second.get());
    }

    template <class Part>
    struct Registered {
        std::type_index as;
        Part* part;
        std::shared_ptr<void> keep;
    };
    // A model or system: reachable by its interface, initialised in registration order.
    template <class I, class Part, class Impl>
    void RegisterPart(Parts& by_interface, std::vector<Registered<Part>>& list, std::shared_ptr<Impl> part) {
        static_assert(std::is_base_of_v<I, Impl>, "the object implements the interface");
        part->SetArchitecture(this);
        Put<I>(by_interface, part);
        const std::type_index as(typeid(I));
        std::erase_if(list, [&](const Registered<Part>& r) { return r.as == as; });
        list.push_back(Registered<Part>{as, part.get(), part});
        if (built_) part->Init();
    }

    Parts models_by_interface_;
    Parts systems_by_interface_;
    Parts utilities_;
    std::vector<Registered<AbstractModel>> models_;
    std::vector<Registered<AbstractSystem>> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> events_;
    bool built_ = false;
};

// The base a container class derives from, made for itself: one static instance per class.
template <class T>
class Architecture : public IArchitecture {
public:
    static T& Interface() {
        if (!instance_) {
            auto made = std::unique_ptr<T>(new T());
            instance_ = std::move(made);
            instance_->Build();
        }
        return *instance_;
    }

    // Drops the instance (its models and systems with it); the next Interface() builds a fresh
    // container. For a world that starts over, such as a scene entered again.
    static void Reset() { instance_.reset(); }
    // Tests only: the same, between tests.
    static void DestroyForTests() { Reset(); }
    static bool IsBuilt() { return instance_ != nullptr; }

private:
    static inline std::unique_ptr<T> instance_;
};

// ---- ArchitectureUser helpers ----

template <class I>
I& ArchitectureUser::GetModel() const {
    return GetArchitecture().template GetModel<I>();
}
template <class I>
I& ArchitectureUser::GetSystem() const {
    return GetArchitecture().template GetSystem<I>();
}
template <class I>
I& ArchitectureUser::GetUtility() const {
    return GetArchitecture().template GetUtility<I>();
}

template <class C>
void ArchitectureUser::SendCommand(C&& command) const {
    GetArchitecture().SendCommand(std::forward<C>(command));
}

template <class C, class... A>
requires std::is_constructible_v<C, A...>
void ArchitectureUser::SendCommand(A&&... args) const {
    C command(std::forward<A>(args)...);
    GetArchitecture().SendCommand(command);
}

template <class E>
void ArchitectureUser::SendEvent(const E& event) const {
    GetArchitecture().SendEvent(event);
}
template <class E>
void ArchitectureUser::SendEvent() const {
    GetArchitecture().SendEvent(E{});
}

template <class E, class F>
Unregistration ArchitectureUser::RegisterEvent(F&& handler) const {
    if constexpr (std::is_invocable_v<F, const E&>) {
        return GetArchitecture().template RegisterEvent<E>(std::function<void(const E&)>(std::forward<F>(handler)));
    } else {
        static_assert(std::is_invocable_v<F>, "an event handler takes the event or nothing");
        return GetArchitecture().template RegisterEvent<E>(
            [h = std::function<void()>(std::forward<F>(handler))](const E&) { h(); });
    }
}

}  // namespace platform::arch
