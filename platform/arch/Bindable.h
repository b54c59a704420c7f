#pragma once
// BindableProperty<T>: one value and its change callbacks.
//
// Rules:
// - SetValue(v) with v equal (operator==) to the held value does nothing.
// - A different value is stored first, then every registered callback is called with it, in
//   registration order. Each callback of one change gets that change's value, even when an
//   earlier callback set the property again (the nested change runs all callbacks itself first).
// - Register(cb) only registers; RegisterWithInitValue(cb) also calls cb at once with the
//   current value. Both return a handle (see Registrations.h).
// - SetValueWithoutEvent(v) stores without calling anyone.
// For a shared list, hold it as std::shared_ptr<...>: equality is then "the same list".
#include <functional>
#include <utility>

#include "platform/arch/Registrations.h"

namespace platform::arch {

template <class T>
class BindableProperty {
public:
    BindableProperty() : value_() {}
    explicit BindableProperty(T initial) : value_(std::move(initial)) {}
    BindableProperty(const BindableProperty&) = delete;
    BindableProperty& operator=(const BindableProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        const T changed = value_;
        callbacks_.Invoke(changed);
    }

    void SetValueWithoutEvent(T value) { value_ = std::move(value); }

    Unregistration Register(std::function<void(const T&)> callback) { return callbacks_.Add(std::move(callback)); }

    Unregistration RegisterWithInitValue(std::function<void(const T&)> callback) {
        const T current = value_;
        callback(current);
        return callbacks_.Add(std::move(callback));
    }

    // Drops every callback.
    void UnRegisterAll() { callbacks_.Clear(); }

    std::size_t CallbackCount() const { return callbacks_.Count(); }

private:
    T value_;
    CallbackList<const T&> callbacks_;
};

}  // namespace platform::arch
