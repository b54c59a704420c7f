/*
 * Implements what components share, chiefly calling a behaviour's methods by name after a delay.
 * RegisterInvokable() ties a name to a function, and Invoke() accepts just the names tied that way
 * and queues a timed entry in the current engine. Cancelling and querying scan that engine-wide
 * queue for entries whose target is this behaviour.
 */
#include "engine/Component.h"

#include <algorithm>
#include <cmath>

#include "EngineImpl.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const {
    // The function returns a reference, so a component without an object needs an empty string
    // that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::Load(const nlohmann::json&, LoadContext&) {}

bool Component::destroyPending() const { return destroyMarked_; }

void Behaviour::RegisterInvokable(std::string methodName, std::function<void()> method) {
    for (auto& [name, fn] : invokables_)
        if (name == methodName) {
            // Registering a name again replaces its function, so a name has at most one entry.
            fn = std::move(method);
            return;
        }
    invokables_.emplace_back(std::move(methodName), std::move(method));
}

void Behaviour::Invoke(const std::string& methodName, float delaySeconds) {
    const bool known = std::any_of(invokables_.begin(), invokables_.end(),
                                   [&](const auto& entry) { return entry.first == methodName; });
    if (!known) {
        Debug::LogError("Trying to Invoke method: " + ShortTypeName(typeid(*this)) + "." + methodName +
                        " couldn't be called.");
        return;
    }
    Engine::Impl& impl = CurrentImpl();
    // A negative, infinite or NaN delay counts as zero, which also keeps the conversion to
    // nanoseconds below well defined.
    const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
    // The due time is in whole nanoseconds of game time: a delay of 1.5 adds 1,500,000,000. The
    // rising sequence number tells apart calls due at the same moment.
    impl.invokes.push_back({Ref<Behaviour>(this), methodName,
                            impl.timeNs + static_cast<std::int64_t>(std::llround(delay * 1e9)), impl.invokeSeq++});
}

void Behaviour::CancelInvoke() {
    if (Engine::Impl* impl = TryCurrentImpl())
        std::erase_if(impl->invokes, [this](const auto& e) { return e.target.get() == this; });
}

void Behaviour::CancelInvoke(const std::string& methodName) {
    if (Engine::Impl* impl = TryCurrentImpl())
        std::erase_if(impl->invokes, [&](const auto& e) { return e.target.get() == this && e.method == methodName; });
}

bool Behaviour::IsInvoking() const {
    Engine::Impl* impl = TryCurrentImpl();
    return impl && std::any_of(impl->invokes.begin(), impl->invokes.end(),
                               [this](const auto& e) { return e.target.get() == this; });
}

bool Behaviour::IsInvoking(const std::string& methodName) const {
    Engine::Impl* impl = TryCurrentImpl();
    return impl && std::any_of(impl->invokes.begin(), impl->invokes.end(),
                               [&](const auto& e) { return e.target.get() == this && e.method == methodName; });
}

}  // namespace engine
