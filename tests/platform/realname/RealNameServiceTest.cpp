#include "platform/realname/RealNameService.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "platform/settings/Settings.h"

using namespace platform;
using platform::realname::RealNameService;

namespace {

class RealName : public ::testing::Test {
protected:
    void SetUp() override {
        RealNameService::ResetForTests();
        RealNameService::Init("vutrakesmo4bxhlpzc", false, [this](int code, const std::string& message) {
            results_.push_back({code, message});
        });
    }
    void TearDown() override {
        RealNameService::ResetForTests();
        settings::SetCurrent(settings::Settings{});
    }
    engine::testing::EngineHarness harness_;
    std::vector<std::pair<int, std::string>> results_;
};

TEST_F(RealName, TheSettingsPolicyDecidesAndResultsArriveLater) {
    struct Case {
        const char* code_text;
        int expected;
    };
    for (const Case& c : {Case{"500", 500}, Case{"1030", 1030}, Case{"-1", -1}}) {
        SCOPED_TRACE(c.code_text);
        settings::Settings s;
        s.Set("realname.result_code", c.code_text);
        settings::SetCurrent(s);
        results_.clear();
        RealNameService::StartCheck("小明", true);
        EXPECT_TRUE(results_.empty());  // never inside the call
        harness_.Step();
        ASSERT_EQ(results_.size(), 1u);
        EXPECT_EQ(results_[0].first, c.expected);
        EXPECT_EQ(results_[0].second, c.expected == 500 ? "实名认证通过" : "实名认证未通过");
    }
}

TEST_F(RealName, InitKeepsItsOptionsAndEnterGameIsRecorded) {
    EXPECT_EQ(RealNameService::GameId(), "vutrakesmo4bxhlpzc");
    EXPECT_FALSE(RealNameService::SwitchAccount());
    EXPECT_FALSE(RealNameService::GameEntered());
    RealNameService::EnterGame();
    EXPECT_TRUE(RealNameService::GameEntered());
}

TEST_F(RealName, ResultsOfAnEarlierStartDoNotReachALaterHandler) {
    RealNameService::StartCheck("小明", true);
    std::vector<int> later;
    RealNameService::Init("vutrakesmo4bxhlpzc", false, [&](int code, const std::string&) { later.push_back(code); });
    RealNameService::SetPolicyForTests(7);
    RealNameService::StartCheck("小明", true);
    harness_.Step();
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(later, (std::vector<int>{7}));

    RealNameService::ResetForTests();
    RealNameService::StartCheck("小明", true);  // before Init: nobody to tell, nothing happens
    harness_.Step();
    EXPECT_EQ(later.size(), 1u);
}

}  // namespace
