// The remake started without network: the network-time request fails as expected, which is one
// warning naming the setting and nothing else; the game plays on.
#include <gtest/gtest.h>

#include "foundation/Pallurmono.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

class WithoutNetwork : public RemakeScene {};

TEST_F(WithoutNetwork, AStartIsOneWarningNamingTheSettingAndTheClockRuns) {
    TimeSystem::SetNetTimeSource([]() -> engine::Task<engine::DateTime> {
        throw foundation::NetTimeError(
            "Network time request to https://www.baidu.com/ failed: Could not establish connection");
        co_return engine::DateTime();
    });
    StartScene();
    harness.StepSeconds(3.5);
    const auto warnings = harness.log().messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("net_time.address"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Could not establish connection"), std::string::npos) << warnings[0];
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(GameController::SaveCheck);
    EXPECT_GE(save().Hour, 3);
}

}  // namespace
}  // namespace remake_test
