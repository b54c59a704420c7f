#pragma once
// Base of everything that lives in a scene (game objects and components), and the handle type.
//
// Rules:
// - Every object carries a shared life token. The engine clears it when it carries out the
//   destruction (end of the frame), never earlier: until then the object is still there.
// - A Ref<T> is a non-owning handle. It reads as empty (false, == nullptr, get() == nullptr)
//   once its object has been destroyed; reading through an empty Ref throws
//   MissingReferenceError, which ends the calling step like any other exception.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
};

// Thrown when code reaches through a handle whose object is gone (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EngineAccess;

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until the engine has carried out this object's destruction.
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    friend struct EngineAccess;

    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& r, std::nullptr_t) { return r.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& r, const T* p) { return r.get() == p; }

private:
    T* checked() const {
        T* p = get();
        if (!p) throw MissingReferenceError("The object of this reference has been destroyed or was never set");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
