#pragma once
// Plain lazy single-instance holder. T must have a parameterless constructor that is not public
// and must befriend Singleton<T> (C++ has no reflection to reach it otherwise):
//
//     class Config { friend class foundation::Singleton<Config>; Config() = default; };
//
// First use of Instance() makes the object and keeps it for the rest of the run. Without such a
// constructor (none, or only a public one) every use throws SingletonError with
// "Non Public Constructor Not Found in" + the short type name, and nothing is stored.

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Debug.h"

namespace foundation {

class SingletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Singleton {
public:
    static T* Instance() {
        if (mInstance) return mInstance;
        if constexpr (!std::is_default_constructible_v<T> && decltype(CanMake<T>(0))::value) {
            mInstance = new T();
            return mInstance;
        } else {
            throw SingletonError("Non Public Constructor Not Found in" + engine::ShortTypeName(typeid(T)));
        }
    }

private:
    // Probed from inside Singleton<T>, so a constructor that T opened to it counts.
    template <class U>
    static auto CanMake(int) -> decltype(U(), std::true_type{});
    template <class U>
    static std::false_type CanMake(...);

    inline static T* mInstance = nullptr;
};

}  // namespace foundation
