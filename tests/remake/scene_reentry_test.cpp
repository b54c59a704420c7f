// The remake scene entered a second time in one run: the record object stays the one the model
// and the systems hold, and the second entry plays on the record loaded for it.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

class Reentry : public RemakeScene {};

TEST_F(Reentry, EnteringTheSceneTwiceKeepsOneRecordThatEveryHolderShares) {
    engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
    StartScene();
    const MySave* record = &save();
    harness.StepSeconds(2.5);
    const int hourAfterFirstVisit = save().Hour;
    EXPECT_GE(hourAfterFirstVisit, 2);  // the clock ran

    ASSERT_TRUE(harness.LoadScene("Elsewhere"));
    harness.Step(2);
    StartScene();

    // The same object, loaded again from the file (the new game written at the first entry).
    EXPECT_EQ(&save(), record);
    EXPECT_EQ(save().Hour, 0);
    // The model shares the record's own building list, and a change through it is in the record.
    ASSERT_EQ(model().Builds.Value(), &save().Builds);
    (*model().Builds.Value())[3].Worker = 4;
    EXPECT_EQ(save().Builds[3].Worker, 4);
    EXPECT_EQ(time().Hour.Value(), 0);
    // The clock runs in the new scene, on this record.
    ASSERT_NE(harness.Find("TimeSystemMono"), nullptr);
    harness.StepSeconds(3.5);
    EXPECT_GE(save().Hour, 3);
    EXPECT_EQ(time().Hour.Value(), save().Hour);
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace remake_test
