/*
 * Runs an engine for tests with its own temporary data folder, a fake clock, a fake random source
 * and a log capture. The constructor makes these before the engine that uses them, and Step moves
 * clock and engine on together, frame by frame.
 */
#include "engine/testing/EngineHarness.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/Scene.h"

namespace engine::testing {

namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tindrel-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so pattern then holds the name of a new folder.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary data folder");
    return pattern;
}

}  // namespace

EngineHarness::EngineHarness() : EngineHarness(Options{}) {}

EngineHarness::EngineHarness(Options options) : options_(std::move(options)) {
    dataPath_ = MakeTempFolder();
    clock_ = std::make_shared<FakeClock>(options_.start, options_.utcOffsetSeconds);
    random_ = std::make_shared<FakeRandom>(options_.randomSeed);
    log_ = std::make_unique<LogCapture>(options_.echoLog);
    EngineOptions e;
    e.assetsRoot = options_.assetsRoot.empty() ? std::filesystem::path(TINDREL_ENGINE_ASSETS_DIR) : options_.assetsRoot;
    e.persistentDataPath = dataPath_;
    e.clock = clock_;
    e.random = random_;
    engine_ = std::make_unique<Engine>(std::move(e));
}

EngineHarness::~EngineHarness() {
    // The engine goes first, while the log capture and the data folder still exist for its
    // shutdown.
    engine_.reset();
    log_.reset();
    if (!options_.keepDataFolder) {
        std::error_code ec;
        std::filesystem::remove_all(dataPath_, ec);
    }
}

bool EngineHarness::LoadScene(const std::string& name) { return engine_->LoadSceneNow(name); }

void EngineHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame sees the new time. A zero, negative or
        // non-finite dt still reaches the engine but leaves the clock alone.
        if (options_.advanceClock && std::isfinite(dt) && dt > 0) clock_->AdvanceSeconds(static_cast<double>(dt));
        engine_->Frame(dt);
    }
}

void EngineHarness::StepSeconds(double seconds, float dt) {
    double passed = 0;
    // A part frame counts as a whole one: 1 second at dt 0.3 takes 4 frames. The small margin
    // keeps a tiny rounding remainder from adding another. dt must be above zero, as passed grows
    // only by dt.
    while (passed + 1e-9 < seconds) {
        Step(1, dt);
        passed += static_cast<double>(dt);
    }
}

GameObject* EngineHarness::Find(const std::string& path) const { return engine_->scene().FindByPath(path); }

GameObject& EngineHarness::Require(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o) throw std::runtime_error("No object at path \"" + path + "\" in scene \"" + engine_->scene().name() + "\"");
    return *o;
}

}  // namespace engine::testing
