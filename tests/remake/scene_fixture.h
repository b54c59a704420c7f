#pragma once
// Scene tests of the remake: the real scene "Tindrel1EX" on an engine with a fake clock, a save
// file prepared in the harness's data folder, and the statics of the remake reset around each test
// (they live for the whole run in the game).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/Task.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"
#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/NumToString.h"
#include "remake/panels/RemakeComponents.h"
#include "remake/core/TimeSystem.h"
#include "remake/core/Tindrel1EX.h"
#include "remake/panels/AchievePanelController.h"
#include "remake/panels/BuildPanelController.h"
#include "platform/panels/UIKit.h"
#include "remake/panels/PanelViews.h"
#include "remake/panels/SetPanelController.h"
#include "remake_statics.h"

namespace remake_test {

using namespace Tindrel1EX;

inline engine::testing::EngineHarness::Options HarnessAt(engine::DateTime start) {
    engine::testing::EngineHarness::Options o;
    o.start = start;
    return o;
}

class RemakeScene : public ::testing::Test {
protected:
    explicit RemakeScene(engine::DateTime start = engine::DateTime(2024, 3, 1, 9, 0, 0))
        : harness(HarnessAt(start)), ui(harness) {
        ResetRemakeStatics();
        engine::ui::RegisterUiComponents();
        RegisterRemakeComponents();
        // The network time agrees with the device clock; no test reaches the network.
        TimeSystem::SetNetTimeSource(
            []() -> engine::Task<engine::DateTime> { co_return engine::Clock::Current().Now(); });
    }
    ~RemakeScene() override {
        ResetRemakeStatics();
        TimeSystem::SetNetTimeSource(nullptr);
    }

    // A save file in the data folder: a new game as MySave makes it, changed by `change`, written
    // with a matching checksum. The statics are reset afterwards, as at a program start.
    void WriteSave(const std::function<void(MySave&)>& change) {
        MySave::Init();
        change(*MySave::Instance);
        MySave::Instance->crc = MySave::ComputeCrc(*MySave::Instance);
        engine::File::WriteAllText(MySave::SavePath(), MySave::Serialize(*MySave::Instance));
        ResetRemakeStatics();
    }

    // The save of the coming start: a new game whose first house holds `people`, then `change`.
    void WriteVillage(
        int people, const std::function<void(MySave&)>& change = [](MySave&) {}) {
        WriteSave([&](MySave& s) {
            s.Builds[0].Amount = people;
            s.Builds[0].Max = people;
            change(s);
        });
    }

    // The remake as the title's button opens it: creation steps, then the first frame.
    void StartScene() {
        ASSERT_TRUE(harness.LoadScene("Tindrel1EX"));
        harness.Step(1);
    }

    MySave& save() { return *MySave::Instance; }
    IGameModel& model() { return ::Tindrel1EX::Tindrel1EX::Interface().GetModel<IGameModel>(); }
    ITimeSystem& time() { return ::Tindrel1EX::Tindrel1EX::Interface().GetSystem<ITimeSystem>(); }

    std::string LogText() { return platform::panels::UIKit::GetPanel<UpPanel>()->MessageText->text(); }
    // The message-log lines without their "MM-dd HH:mm " stamps.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        const std::string text = LogText();
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            lines.push_back(line.size() > 12 ? line.substr(12) : line);
            at = end + 1;
        }
        return lines;
    }
    bool LogHas(const std::string& line) {
        for (const auto& l : LogLines())
            if (l == line) return true;
        return false;
    }
    // The pop-up box's text while it is shown, else empty.
    std::string BoxText() {
        return ui.Visible("Canvas/MainPanel/MessageBOX") ? ui.Label("Canvas/MainPanel/MessageBOX/Text") : "";
    }
    std::vector<std::string> DebugLines() { return harness.log().messages(engine::LogLevel::Info); }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

}  // namespace remake_test
