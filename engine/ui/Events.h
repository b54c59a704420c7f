#pragma once
// Listener lists of the controls (click, value changed, submit).
//
// Rules:
// - Listeners run in the order they were added. Invoke() works on a copy of the list, so a
//   listener may add or remove listeners (its own too) and may change the control again; what it
//   adds runs from the next Invoke().
// - An exception escaping a listener ends that listener's call only: it is logged as an error
//   and the remaining listeners still run.
// - AddListener returns an id for RemoveListener; RemoveAllListeners drops them all (it does not
//   touch listeners declared in a scene file, which are none in this engine).

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

// Logs an exception that escaped a listener (the engine's error log).
void ReportListenerError(const std::exception_ptr& error);

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Listener listener) {
        Id id = ++lastId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto copy = listeners_;
        for (const auto& e : copy) {
            try {
                (*e.fn)(args...);
            } catch (...) {
                ReportListenerError(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine::ui
