/*
 * Gives engine tests a behaviour whose one-off lifecycle steps append "tag.Step" to a journal and
 * then run an optional callback. Update, LateUpdate and FixedUpdate are counted in fields instead,
 * and only the first fixed step is journalled. The journal lives as long as the process, so a test
 * clears it before relying on its contents.
 */
#pragma once
// Behaviours for engine tests that write every step they get into one shared journal.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace enginetest {

// An inline function has one static across all source files, so recorders and tests share the same
// vector.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Behaviour {
public:
    std::string tag = "R";
    // Optional extra work per step, set by a test.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixed, onDestroy, onQuit;
    int updates = 0, fixedSteps = 0, lateUpdates = 0;

    Recorder() = default;
    explicit Recorder(std::string t) : tag(std::move(t)) {}

    // Without a "tag" entry the current tag stays.
    void Load(const nlohmann::json& p, engine::LoadContext&) override { tag = p.value("tag", tag); }
    void Awake() override { Note("Awake", onAwake); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override {
        if (fixedSteps == 0) Journal().push_back(tag + ".FirstFixed");
        ++fixedSteps;
        if (onFixed) onFixed(*this);
    }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Note("Quit", onQuit); }

private:
    // The entry is written before the callback runs, so entries that the callback causes come
    // after it.
    void Note(const char* step, const std::function<void(Recorder&)>& extra) {
        Journal().push_back(tag + "." + step);
        if (extra) extra(*this);
    }
};

inline void RegisterTestComponents() { engine::ComponentRegistry::Register<Recorder>("Recorder"); }

}  // namespace enginetest
