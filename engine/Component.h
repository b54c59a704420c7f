#pragma once
// Components and behaviours.
//
// Life cycle of a behaviour (the rules the game relies on):
// - Creation step Awake(): runs inside AddComponent when the object is active in the hierarchy.
//   On an object that is inactive, it runs when the object first becomes active. Objects built
//   from a scene or template file get all their properties first; the creation steps of the whole
//   tree then run in tree order (parent before children, components in file order).
// - First-frame step Start(): runs once, before the behaviour's first FixedUpdate or Update, in
//   the order in which the behaviours were created. Behaviours created during another Start()
//   get their Start() in the same pass, after it. Behaviours created during fixed steps start
//   before the same frame's updates; those created later in a frame start next frame. A behaviour
//   whose object is inactive waits for it to become active again.
// - FixedUpdate() every fixed step (Time::fixedDeltaTime() = 0.02 s), Update() every frame,
//   LateUpdate() after all updates, only while the object is active in the hierarchy.
// - OnDestroy(): when the engine carries out the destruction (end of frame), for behaviours whose
//   Awake() ran. OnApplicationQuit(): once, when the application quits (see Application.h).
// - Once an object (or a component) is marked for destruction its behaviours get no further
//   step except OnDestroy(), and their pending delayed calls never run.
// - An exception escaping any step ends that call only: it is logged as an error and the frame
//   goes on. A Start() that threw counts as done.
// - Delayed calls by name: a behaviour registers its invokable methods under a name; Invoke
//   schedules one call after a delay of game time; due calls run in the frame's delayed-call
//   phase in due order (ties: order of Invoke). They run whether the object is active or not.
//   A call cancelled by an earlier call of the same phase does not run; a call made while the
//   phase runs waits for a later frame, even with no delay.
//   Invoking a name that was never registered logs an error and schedules nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {

class GameObject;
class LoadContext;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // The name of the object it sits on.
    const std::string& name() const;
    template <class T>
    T* GetComponent() const;

    // Properties from a scene or template file (the component's JSON object without "type"),
    // applied before any creation step. The default accepts none and ignores what it is given.
    virtual void Load(const nlohmann::json& properties, LoadContext& context);

    // True once Destroy() was called on it or on its object (it still exists until frame end).
    bool destroyPending() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend struct EngineAccess;
    GameObject* gameObject_ = nullptr;
    bool destroyMarked_ = false;
};

class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Delayed calls by method name.
    void RegisterInvokable(std::string methodName, std::function<void()> method);
    void Invoke(const std::string& methodName, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;

    bool awakened() const { return stage_ >= Stage::Awoken; }
    bool started() const { return stage_ == Stage::Started; }

private:
    friend class GameObject;
    friend struct EngineAccess;
    enum class Stage : std::uint8_t { Created, Awoken, Started };
    Stage stage_ = Stage::Created;
    bool startQueued_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

}  // namespace engine
