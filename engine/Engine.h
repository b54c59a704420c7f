#pragma once
// The engine: the current scene and the frame loop.
//
// Rules:
// - One engine is current per process (or test) at a time: the last one constructed; creating a
//   second while one lives throws std::logic_error. The static facades (Time, Application,
//   PlayerPrefs, SceneManager, Resources, Clock::Current, ...) all speak to Engine::Current().
// - Frame(dt) runs exactly one frame, in this order:
//     1. time: deltaTime = min(dt, 1/3 s); game time += deltaTime
//     2. first-frame steps pending (Start)
//     3. fixed steps: as many 0.02 s steps as fit into the game time not yet stepped
//        (16 or 17 at most, because of the cap); FixedUpdate of every started behaviour
//     4. first-frame steps of behaviours created during the fixed steps
//     5. Update, then 6. LateUpdate of every started behaviour on an active object
//     7. delayed calls (Invoke) that are due
//     8. completions: work posted to the main thread, then delays that are due
//     9. deferred destruction (repeated while destruction steps destroy more)
//    10. scene change, if one was asked for
//    11. quit steps, if quit was asked for and they have not run yet
//   Behaviours are called in the order they were created. After the quit steps only phases 1, 8
//   and 9 run.
// - Every step a behaviour runs is guarded: an exception is logged and the frame goes on.
// - ~Engine destroys the scene (destruction steps run) without running quit steps.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"

namespace engine {

class Scene;

struct EngineOptions {
    std::filesystem::path assetsRoot = "assets";
    // Empty: Application::DefaultPersistentDataPath().
    std::filesystem::path persistentDataPath;
    std::shared_ptr<Clock> clock;    // null: SystemClock
    std::shared_ptr<Random> random;  // null: SystemRandom
    // Game time the engine keeps running completions after the quit steps.
    float quitGraceSeconds = 2.0f;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();
    // Thread-safe: queues work for the current engine's main thread (dropped when none exists).
    static void PostToMainThread(std::function<void()> work);
    std::shared_ptr<MainThreadQueue> mainThreadQueue() const;

    // Builds the named scene at once (program start-up, tests): the current scene is destroyed,
    // the new one built and its creation steps run. False (and an error logged) when unknown.
    bool LoadSceneNow(const std::string& name);
    void Frame(float dt);

    Scene& scene();
    Clock& clock();
    Random& random();
    const std::filesystem::path& assetsRoot() const;

    std::uint64_t frameCount() const;
    int fixedStepsLastFrame() const;
    // Quit steps have run.
    bool hasQuit() const;
    // Quit steps have run and nothing is left to wait for (or the grace time is over).
    bool finished() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
