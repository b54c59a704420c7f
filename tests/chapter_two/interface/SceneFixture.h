#pragma once
// Scene tests of chapter two's interface: the real scene "Tindrel2" on an engine with a fake clock,
// a new village made on its first frame, the controls pressed by path as the player presses them,
// and the chapter's statics reset around each test (they live for the whole run in the game).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapter_two/core/ChapterTwoComponents.h"
#include "chapter_two/core/Event.h"
#include "chapter_two/core/T2Controller.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2MSGManager.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "chapter_two/interface/ChapterTwoInterfaceComponents.h"
#include "chapter_two/interface/T2FightManager.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"

namespace ch2_ui_test {

using namespace tindrel2;

inline const std::string kMain = "Canvas/MainPanel/";

class Ch2Scene : public ::testing::Test {
protected:
    Ch2Scene() : ui(harness) {
        Reset();
        engine::ui::RegisterUiComponents();
        RegisterChapterTwoComponents();
        RegisterChapterTwoInterfaceComponents();
    }
    ~Ch2Scene() override { Reset(); }

    static void Reset() {
        T2UIStatics::ResetForTests();
        T2FightManager::ResetForTests();
        T2Save::Instance.reset();
    }

    // A new village: creation steps, then the first frame, which seeds and saves it.
    void StartScene() {
        ASSERT_TRUE(harness.LoadScene("Tindrel2"));
        harness.Step(1);
        ASSERT_NE(Manager(), nullptr);
    }

    T2Save& save() { return *T2Save::Instance; }
    T2Controller& controller() { return *T2Controller::Instance(); }
    T2Json& tables() { return *T2Json::Instance(); }
    T2UIManager* Manager() {
        engine::GameObject* boot = harness.Find("Tindrel2");
        return boot ? boot->GetComponent<T2UIManager>() : nullptr;
    }

    void Press(const std::string& path) { ui.Press(kMain + path); }
    std::string Label(const std::string& path) { return ui.Label(kMain + path); }
    bool Visible(const std::string& path) { return ui.Visible(kMain + path); }
    void Refresh() { ShowTextPerSecondEvent::Trigger(); }

    // The log's lines without their "[stamp] " prefixes.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        const std::string& text = T2MSGManager::Instance()->CurrentText;
        std::size_t at = 0;
        while (at <= text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            if (const auto close = line.find("] "); !line.empty() && line[0] == '[' && close != std::string::npos)
                line = line.substr(close + 2);
            if (!line.empty()) lines.push_back(line);
            at = end + 1;
        }
        return lines;
    }
    std::string LastLine() {
        auto lines = LogLines();
        return lines.empty() ? std::string() : lines.back();
    }
    std::size_t LineCount() { return LogLines().size(); }
    // The lines posted after the first `count` lines.
    std::vector<std::string> LinesAfter(std::size_t count) {
        auto lines = LogLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
    }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

}  // namespace ch2_ui_test
