/*
 * Holds the whole state of a running engine in Engine::Impl, with the helpers that change private
 * object state. The frame code, the static facades and the object code all work on this one Impl,
 * reached through CurrentImpl or TryCurrentImpl. EngineAccess lets them set life stages, marks and
 * ownership lists that are otherwise private. Guarded wraps calls into behaviours, and
 * ObjectBuilder creates objects from JSON while creation steps are held back.
 */
#pragma once
// Engine internals shared by the engine's own sources (not a public header).

#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneChanges.h"
#include "engine/Task.h"

namespace engine {

class PrefsStore;

// 20 ms, which makes 50 fixed steps per second of frame time. Integer nanoseconds add up without
// the drift of floating-point sums.
constexpr std::int64_t kFixedStepNs = 20'000'000;
// Just under a third of a second: the most that one frame may advance the clock.
constexpr std::int64_t kMaxDeltaNs = 333'333'333;

struct Engine::Impl {
    EngineOptions options;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    // Shared, since PostToMainThread and holders of mainThreadQueue() may use the queue while or
    // after the engine goes away.
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
    std::unique_ptr<Scene> scene;
    Scene* building = nullptr;  // a scene under construction takes new root objects
    int buildDepth = 0;         // >0: creation steps wait until the file is built
    // Set for the length of Engine::Frame; it refuses nested frames and an immediate scene load.
    bool inFrame = false;

    // Empty means not chosen yet: the default folder is filled in on first use.
    std::filesystem::path dataPath;
    // False until the folder has been created and cleared of stale temporary files; choosing
    // another folder resets it.
    bool dataPathReady = false;
    std::unique_ptr<PrefsStore> prefs;

    // Time
    std::int64_t timeNs = 0;
    // End of the last fixed step. After the fixed steps of a frame it is at most timeNs and less
    // than one step behind it.
    std::int64_t fixedNs = 0;
    float deltaTime = 0.0f;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
    int fixedStepsLastFrame = 0;

    // Screen
    int screenWidth = 1080;
    int screenHeight = 1920;

    // Behaviours in creation order; destroyed ones are taken out after the destruction phase.
    std::vector<Behaviour*> behaviours;
    // Awakened behaviours whose Start has not run yet, inactive ones included.
    std::vector<Behaviour*> startQueue;

    // One delayed call by name. The target is a Ref, so a dead target reads as null and Compact
    // can drop the entry.
    struct InvokeEntry {
        Ref<Behaviour> target;
        std::string method;
        std::int64_t dueNs;
        std::uint64_t seq;
    };
    std::vector<InvokeEntry> invokes;
    // Numbers the entries; it breaks ties between equal due times and marks which calls were
    // scheduled during the running phase.
    std::uint64_t invokeSeq = 0;

    // One suspended coroutine with its due time on the frame clock; seq keeps equal due times in
    // scheduling order.
    struct Timer {
        std::int64_t dueNs;
        std::uint64_t seq;
        std::coroutine_handle<> handle;
        // Called with the handle's address when the engine ends before the timer is due; null
        // means there is nothing to do.
        detail::Drop drop = nullptr;
    };
    std::vector<Timer> timers;
    std::uint64_t timerSeq = 0;

    // Objects waiting for the destruction phase. They stay alive and reachable until then, already
    // marked as pending.
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;

    // Holds at most one request, carried out near the end of a frame and not once the quit steps
    // have run.
    std::optional<std::string> pendingScene;
    std::map<std::string, SceneManager::Builder> sceneBuilders;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates;

    // Asked for at some point in a frame; the steps themselves run at its end and then set
    // quitStepsDone.
    bool quitRequested = false;
    bool quitStepsDone = false;
    std::int64_t quitDoneNs = 0;
    std::vector<std::pair<int, std::function<void()>>> quitHooks;
    // Counts up and is not wound back on removal, so the id of a removed hook does not come to
    // mean another one.
    int nextQuitHook = 1;

    Impl();
    // Defined in Engine.cpp, where PrefsStore is a complete type; destroying the unique_ptr to it
    // needs that.
    ~Impl();

    Scene& targetScene() { return building ? *building : *scene; }

    // Life cycle helpers
    void Awaken(Behaviour* b);
    void RunStartPass();
    void RunAwakePass(GameObject* root);
    void ProcessDestruction();
    void DestroyTree(GameObject* object);
    void DestroySceneObjects(Scene& s);
    void Compact();
    bool LoadSceneNow(const std::string& name);
    void RunQuitSteps();
    void RunDelayedCalls();
    void RunTimers();
};

// The one door into the private state of objects, for the engine's sources.
struct EngineAccess {
    // Returns a reference so that callers can both read and set the mark. This changes the one
    // flag and does not queue the object for destruction.
    static bool& DestroyMarked(Component& c) { return c.destroyMarked_; }
    static bool& DestroyMarked(GameObject& o) { return o.destroyMarked_; }
    static bool IsCreated(const Behaviour& b) { return b.stage_ == Behaviour::Stage::Created; }
    static void SetAwoken(Behaviour& b) { b.stage_ = Behaviour::Stage::Awoken; }
    static void SetStarted(Behaviour& b) { b.stage_ = Behaviour::Stage::Started; }
    static bool& StartQueued(Behaviour& b) { return b.startQueued_; }
    static const std::vector<std::pair<std::string, std::function<void()>>>& Invokables(Behaviour& b) {
        return b.invokables_;
    }
    static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& s) { return s.roots_; }
    static std::vector<std::unique_ptr<GameObject>>& Children(GameObject& o) { return o.children_; }
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& o) { return o.components_; }
    static void SetGameObject(Component& c, GameObject* o) { c.gameObject_ = o; }
    static GameObject* NewObject(std::string name, Scene& scene, GameObject* parent);
    static void MarkDead(Object& o);
    static void MarkDestroyTree(GameObject& o);
    static void SetActiveInHierarchy(GameObject& o, bool parentActive);
    static bool& ActiveSelf(GameObject& o) { return o.activeSelf_; }
    // Raises a version number, so a holder of an older number can tell that the component list has
    // changed.
    static void ComponentsChanged(GameObject& o) { ++o.componentsVersion_; }
};

// Runs one engine call of a behaviour; an exception is logged and ends that call only.
template <class F>
void Guarded(const char* step, const Object* who, F&& f) {
    // The message joins the type name, a dot and the step, such as "Player.Update" for a type
    // Player; without an object the prefix is "engine". The second handler catches thrown values
    // that do not derive from std::exception.
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(who ? ShortTypeName(typeid(*who)) : std::string("engine")) + "." + step, e);
    } catch (...) {
        Debug::LogError(std::string(who ? ShortTypeName(typeid(*who)) : std::string("engine")) + "." + step +
                        ": unknown exception");
    }
}

// Builds file objects ("objects" of a scene, one template object) without running creation steps.
class ObjectBuilder {
public:
    // Keeps a reference, so the scene must outlive the builder.
    explicit ObjectBuilder(Scene& scene) : scene_(scene) {}
    GameObject* Build(const nlohmann::json& node, GameObject* parent, LoadContext& context, int depth = 0);

private:
    GameObject* BuildOne(const nlohmann::json& node, const std::string& name, GameObject* parent, LoadContext& context,
                         int depth);
    Scene& scene_;
};

Engine::Impl& CurrentImpl();  // throws std::logic_error without an engine
Engine::Impl* TryCurrentImpl();

}  // namespace engine
