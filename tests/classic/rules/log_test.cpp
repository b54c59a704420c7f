// The message log: line breaks, the cut counted in UTF-16 units, the log control of the scene.
#include <gtest/gtest.h>

#include "classic_fixture.h"
#include "engine/Scene.h"
#include "platform/format/Convert.h"

namespace classic_test {
namespace {

// Checks that AddMsg puts a line break before its message, appends it to CurrentText and drops the
// first 1000 UTF-16 units once the text passes 2000. SetUp empties the log, the tests fill
// CurrentText directly to sit near the limit, and Shown() reads the label that must match it.
class MessageLog : public ClassicScene {
protected:
    void SetUp() override {
        StartScene();
        log = MSGManager::Instance();
        ASSERT_NE(log, nullptr);
        // Start-up writes lines of its own, which would upset the exact lengths below.
        log->CurrentText.clear();
    }
    std::string Shown() { return ui.Label("Canvas1/PMain/Up/Text2/Viewport/Content/MsgText"); }
    MSGManager* log = nullptr;
};

TEST_F(MessageLog, TheFirstLineFollowsALineBreakAndIsShown) {
    log->AddMsg("第一行");
    EXPECT_EQ(log->CurrentText, "\n第一行");
    EXPECT_EQ(Shown(), "\n第一行");
}

TEST_F(MessageLog, ALogPassing2000UnitsDropsItsFirst1000) {
    log->CurrentText = std::string(1990, 'a');
    log->AddMsg(std::string(20, 'b'));  // 2011 units with its line break
    EXPECT_EQ(platform::format::Utf16Length(log->CurrentText), 1011u);
    EXPECT_EQ(log->CurrentText, std::string(990, 'a') + "\n" + std::string(20, 'b'));
    EXPECT_EQ(Shown(), log->CurrentText);
}

TEST_F(MessageLog, ALogOfExactly2000UnitsIsNotCut) {
    log->CurrentText = std::string(1990, 'a');
    // 1990 + 1 for the line break + 9 = 2000: reaching the limit is not passing it.
    log->AddMsg(std::string(9, 'b'));
    EXPECT_EQ(platform::format::Utf16Length(log->CurrentText), 2000u);
}

TEST_F(MessageLog, ChineseCharactersCountOneUnitEach) {
    std::string chinese;
    for (int i = 0; i < 1000; ++i) chinese += "水";  // 3 bytes, 1 unit each
    log->CurrentText = chinese + chinese;            // 2000 units, 6000 bytes
    // 2002 units less 1000 leave 1002. A cut of 1000 bytes would end inside a 3-byte character.
    log->AddMsg("x");
    EXPECT_EQ(platform::format::Utf16Length(log->CurrentText), 1002u);
    EXPECT_EQ(log->CurrentText, chinese + "\nx");
}

TEST_F(MessageLog, EveryVisitStartsAnEmptyLog) {
    log->AddMsg("上一次");
    engine::SceneManager::LoadScene("Tindrel1");
    harness.Step(2, 0.0f);
    // Fetched again because log was taken before the scene change.
    ASSERT_NE(MSGManager::Instance(), nullptr);
    EXPECT_EQ(MSGManager::Instance()->CurrentText.find("上一次"), std::string::npos);
}

}  // namespace
}  // namespace classic_test
