#pragma once
// Test harness: an engine with a fake clock, a fake random source and a temporary data folder.
//
// Rules:
// - Each harness makes its own engine (current while it lives) and a fresh data folder under the
//   system temp folder, removed again afterwards (keep it with keepDataFolder for inspection).
// - Step(frames, dt) runs frames of dt seconds each; with advanceClock (default) the fake clock
//   moves on by dt before every frame, so game code that compares clock stamps sees time pass.
// - Find/Require walk the current scene by path from a root ("Canvas/MainPanel/Text"), inactive
//   objects too. Require throws std::runtime_error naming the path when nothing is there.
// - UI controls add their own helpers (click, toggle, read a label) in engine/ui's testing code,
//   taking an EngineHarness&; the engine itself knows no controls.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::testing {

class EngineHarness {
public:
    struct Options {
        std::filesystem::path assetsRoot;  // empty: the source tree's assets folder
        DateTime start = DateTime(2024, 3, 1, 9, 0, 0);
        std::int64_t utcOffsetSeconds = 8 * 3600;
        std::uint64_t randomSeed = 12345;
        bool advanceClock = true;
        bool echoLog = false;  // also print the log while capturing it
        bool keepDataFolder = false;
    };

    EngineHarness();
    explicit EngineHarness(Options options);
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    Engine& engine() { return *engine_; }
    FakeClock& clock() { return *clock_; }
    FakeRandom& random() { return *random_; }
    LogCapture& log() { return *log_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }

    // Builds the scene at once, as the program does at start-up; false when unknown.
    bool LoadScene(const std::string& name);
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    // Frames of dt until at least the given game time has passed.
    void StepSeconds(double seconds, float dt = 1.0f / 60.0f);

    GameObject* Find(const std::string& path) const;
    GameObject& Require(const std::string& path) const;
    template <class T>
    T& Get(const std::string& path) const {
        GameObject& o = Require(path);
        T* c = o.GetComponent<T>();
        if (!c) throw std::runtime_error("No " + ShortTypeName(typeid(T)) + " on " + path);
        return *c;
    }

private:
    Options options_;
    std::filesystem::path dataPath_;
    std::shared_ptr<FakeClock> clock_;
    std::shared_ptr<FakeRandom> random_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
