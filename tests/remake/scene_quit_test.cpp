// Saving when the application quits.
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Reads the saved file back, so tests can compare what reached the disk with the live record.
class QuitSave : public RemakeScene {
protected:
    // Parses into a fresh record, so a value that was changed in memory but not written cannot
    // pass.
    MySave ReadFile() {
        MySave read;
        platform::json::read_into(read, engine::File::ReadAllText(MySave::SavePath()));
        return read;
    }
};

TEST_F(QuitSave, WithBothFlagsTheFileIsWrittenAtTheQuitTime) {
    StartScene();
    // An hour passes so that the stamp checked below can come from the quit and not from a save
    // made at the start.
    harness.clock().AdvanceSeconds(3600);
    save().TotalArea = 123456;
    // Messages from start-up must not satisfy the checks below.
    harness.log().Clear();
    engine::Application::Quit();
    harness.Step(1);
    EXPECT_TRUE(harness.engine().hasQuit());
    const MySave written = ReadFile();
    EXPECT_EQ(written.TimeData.LastTimeStamp, TimeSystem::GetTotalSeconds());
    EXPECT_EQ(written.TotalArea, 123456);
    EXPECT_TRUE(harness.log().Contains("存档已写入"));
    // This word is logged on the delayed path, when saving is barred. A quit that saves does not
    // take that path.
    EXPECT_FALSE(harness.log().Contains("退出"));
    EXPECT_EQ(LogText().find("非法数据，禁止保存"), std::string::npos);
}

// The two flags as they stand when the quit comes. A save needs both, so the suite runs the three
// combinations with at least one cleared.
struct Barred {
    bool crc;
    bool save;
};

class QuitBarred : public QuitSave, public ::testing::WithParamInterface<Barred> {};

TEST_P(QuitBarred, WithEitherFlagClearedNothingIsWrittenAndTheQuitWaitsHalfASecond) {
    StartScene();
    const std::string before = engine::File::ReadAllText(MySave::SavePath());
    // Changed after a normal start, so the flags are the one thing that stands in the way of the
    // save.
    GameController::CRCCheck = GetParam().crc;
    GameController::SaveCheck = GetParam().save;
    // Makes the live record differ from the file, so a write would show in the comparison below.
    save().TotalArea = 999;
    harness.log().Clear();
    engine::Application::Quit();
    harness.Step(1, 0.1f);
    EXPECT_TRUE(LogHas("非法数据，禁止保存"));
    EXPECT_FALSE(harness.log().Contains("退出"));
    harness.Step(3, 0.1f);  // 0.4 s of game time after the quit steps
    EXPECT_FALSE(harness.log().Contains("退出"));
    // These two frames carry the wait past half a second, and the exit is logged.
    harness.Step(2, 0.1f);
    EXPECT_TRUE(harness.log().Contains("退出"));
    EXPECT_FALSE(harness.log().Contains("存档已写入"));
    EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()), before);
    // The engine needs further frames after the exit is logged before it counts as finished.
    harness.StepSeconds(3);
    EXPECT_TRUE(harness.engine().finished());
}

INSTANTIATE_TEST_SUITE_P(Flags, QuitBarred,
                         ::testing::Values(Barred{false, true}, Barred{true, false}, Barred{false, false}));

}  // namespace
}  // namespace remake_test
