#pragma once
// Behaviour base of which one live instance at a time is registered as T::Instance().
//
// The first instance registers itself in its creation step; a later one, while the registered
// instance lives, asks the engine to destroy its whole object (end of frame) and leaves Instance
// alone. The registration is a handle: once the registered behaviour is destroyed (its scene
// unloaded) it reads as empty and the next instance registers itself.
// Subclasses override Awake(), call SingletonMono<T>::Awake() first, then do their own set-up
// (which therefore runs once on a duplicate as well).

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace foundation {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        static_assert(std::is_base_of_v<SingletonMono<T>, T>, "T must derive from SingletonMono<T>");
        if (instance_) {
            engine::Destroy(&gameObject());
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
    }

private:
    inline static engine::Ref<T> instance_;
};

}  // namespace foundation
