#pragma once
// A headless remake village for the clock, production and command tests: an engine with a fake
// clock, a new game's save record, a container with the parts the rules use (storage, model,
// time system) and a fake network time whose answers the test gives.

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Task.h"
#include "engine/testing/EngineHarness.h"
#include "foundation/Pallurmono.h"
#include "platform/arch/Architecture.h"
#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/Storage.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX::testing {

class EconomyArch : public platform::arch::Architecture<EconomyArch> {
protected:
    void Init() override {
        RegisterUtility<IStorage>(std::make_shared<Storage>());
        RegisterModel<IGameModel>(std::make_shared<GameModel>());
        RegisterSystem<ITimeSystem>(std::make_shared<TimeSystem>());
    }
};

// Network time answered by the test: every request waits until Answer or Fail.
class FakeNetTime {
public:
    FakeNetTime() {
        TimeSystem::SetNetTimeSource([this] {
            ++requests;
            pending_.emplace_back();
            return pending_.back().GetTask();
        });
    }
    ~FakeNetTime() {
        // Requests never answered are let go of, as the engine does with one still out at its end.
        for (auto& request : pending_) request.Abandon();
        TimeSystem::SetNetTimeSource({});
    }
    FakeNetTime(const FakeNetTime&) = delete;
    FakeNetTime& operator=(const FakeNetTime&) = delete;

    int requests = 0;
    std::size_t waiting() const { return pending_.size(); }
    // Answers the oldest request.
    void Answer(engine::DateTime t) {
        auto tcs = std::move(pending_.front());
        pending_.pop_front();
        tcs.SetResult(t);
    }
    // Fails the oldest request as the real one does without network.
    void Fail() {
        auto tcs = std::move(pending_.front());
        pending_.pop_front();
        tcs.SetException(std::make_exception_ptr(foundation::NetTimeError("no network")));
    }

private:
    std::deque<engine::TaskCompletionSource<engine::DateTime>> pending_;
};

inline engine::testing::EngineHarness::Options StillClock() {
    engine::testing::EngineHarness::Options o;
    o.advanceClock = false;
    return o;
}

class EconomyWorld {
public:
    explicit EconomyWorld(engine::testing::EngineHarness::Options options = {}) : harness(options) {
        GameController::CRCCheck = false;
        GameController::SaveCheck = true;
        GameModel::ToggleT0 = false;
        GameModel::ToggleT00 = false;
        GameModel::AddNum = 1;
        GameModel::mClickTime = 0;
        GameModel::xiaolv = 1.0;
        MySave::Instance = std::make_unique<MySave>();
        std::filesystem::create_directories(MySave::SavePathDirectory());
        MySave::NewData();  // sets both flags and writes the file
        save().TimeData.CurrentTimeStamp = TimeSystem::GetTotalSeconds();
        EconomyArch::DestroyForTests();
        EconomyArch::Interface();
        net.Answer(harness.clock().Now());  // the check of the set-up
    }
    ~EconomyWorld() {
        EconomyArch::DestroyForTests();
        MySave::Instance.reset();
    }

    engine::testing::EngineHarness harness;
    FakeNetTime net;

    MySave& save() { return *MySave::Instance; }
    BuildItem& b(int n) { return save().Builds.at(static_cast<std::size_t>(n)); }
    platform::arch::IArchitecture& arch() { return EconomyArch::Interface(); }
    TimeSystem& time() { return dynamic_cast<TimeSystem&>(arch().GetSystem<ITimeSystem>()); }
    IGameModel& model() { return arch().GetModel<IGameModel>(); }
    template <class C>
    void Send(C command) {
        arch().SendCommand(command);
    }
    // Frames of 1/60 s until `ticks` more ticks have run (TotalOnlineTime counts their hours).
    void RunTicks(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            const int before = time().CurrentOnlineTime;
            for (int f = 0; f < 10000 && time().CurrentOnlineTime == before; ++f) harness.Step(1);
        }
    }
};

}  // namespace Tindrel1EX::testing
