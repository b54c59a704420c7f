// Saves the remake must not play, and saves it cannot write, met at the start of the real scene.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/json/Json.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

const std::string kTimeText = "Canvas/MainPanel/TopPanel/TimeText";

class SaveRefusals : public RemakeScene {
protected:
    std::vector<std::filesystem::path> KeptAside() {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(MySave::SavePathDirectory()))
            if (e.path().filename().string().starts_with("Save1Ex.damaged-")) found.push_back(e.path());
        return found;
    }
    int Count(const std::string& line) {
        int n = 0;
        for (const auto& l : LogLines()) n += l == line;
        return n;
    }
};

TEST_F(SaveRefusals, ValuesNoPlayReachesAreKeptAsideAndNeverPlayedOrSaved) {
    const struct {
        const char* what;
        std::function<void(MySave&)> change;
    } cases[] = {
        {"day a billion", [](MySave& s) { s.Day = 1'000'000'000; }},
        {"online factor 1e300", [](MySave& s) { s.OnlineX = 1e300; }},
        {"month 13", [](MySave& s) { s.Month = 13; }},
        {"a 25th building", [](MySave& s) { s.Builds.push_back(s.Builds[23]); }},
        {"two buildings with one ID", [](MySave& s) { s.Builds[9].ID = 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(MySave::SavePathDirectory());
        WriteSave(c.change);
        const std::string written = engine::File::ReadAllText(MySave::SavePath());
        StartScene();
        harness.StepSeconds(130);  // two automatic saves' worth of ticks, were the clock running

        EXPECT_FALSE(GameController::CRCCheck);
        EXPECT_TRUE(LogHas("存档校验未通过！"));
        // The default record is what shows: in its calendar, finite.
        EXPECT_EQ(ui.Label(kTimeText), "1年01月01日00时");
        EXPECT_EQ(save().Builds.size(), 24u);
        EXPECT_EQ(save().OnlineX, 1.0);
        // Kept aside whole; nothing written in its place.
        const auto aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::File::ReadAllText(aside[0]), written);
        EXPECT_FALSE(engine::File::Exists(MySave::SavePath()));
        ResetRemakeStatics();
    }
}

TEST_F(SaveRefusals, AShortTextWithOneBuildingStartsACompleteNewGame) {
    engine::Directory::CreateDirectory(MySave::SavePathDirectory());
    const std::string text = "{\"Builds\":[{\"ID\":5}]}";
    engine::File::WriteAllText(MySave::SavePath(), text);
    StartScene();
    EXPECT_TRUE(GameController::CRCCheck);
    ASSERT_EQ(save().Builds.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(save().Builds[i].ID, i);
    EXPECT_EQ(save().Builds[0].ResName, "流民");
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(engine::File::ReadAllText(KeptAside()[0]), text);
    // The new game's file is a whole one that the next start takes.
    MySave record;
    ASSERT_TRUE(platform::json::read_into(record, engine::File::ReadAllText(MySave::SavePath())));
    EXPECT_EQ(MySave::Problem(record), "");
}

TEST_F(SaveRefusals, AFolderAtTheSavePathIsToldOnceAndTheSaveKeepsTrying) {
    std::filesystem::create_directories(std::filesystem::path(MySave::SavePath()) / "x");
    StartScene();
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_EQ(Count(MySave::kSaveFailedText), 1);
    harness.StepSeconds(130);  // two automatic saves fail as well
    EXPECT_EQ(Count(MySave::kSaveFailedText), 1);
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));

    // Once the path is free the next automatic save writes the game.
    std::filesystem::remove_all(MySave::SavePath());
    harness.StepSeconds(65);
    ASSERT_TRUE(engine::File::Exists(MySave::SavePath()));
    EXPECT_EQ(Count(MySave::kSaveFailedText), 1);
}

// A disk that refuses the writes (a full or read-only save folder) while it lives.
class RefusingDisk {
public:
    RefusingDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old_;
        small.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~RefusingDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    struct rlimit old_ {};
    void (*previous_)(int) = nullptr;
};

TEST_F(SaveRefusals, AReturningPlayersFailingAutomaticSavesAreToldOnceAgainAfterAWorkingOne) {
    WriteSave([](MySave&) {});
    const std::string before = engine::File::ReadAllText(MySave::SavePath());
    StartScene();
    {
        RefusingDisk disk;
        harness.StepSeconds(61);
        EXPECT_EQ(Count(MySave::kSaveFailedText), 1);
        harness.StepSeconds(125);
        EXPECT_EQ(Count(MySave::kSaveFailedText), 1);
        EXPECT_EQ(engine::File::ReadAllText(MySave::SavePath()), before);  // the old file whole
    }
    harness.StepSeconds(65);
    EXPECT_NE(engine::File::ReadAllText(MySave::SavePath()), before);
    {
        RefusingDisk disk;
        harness.StepSeconds(65);
        EXPECT_EQ(Count(MySave::kSaveFailedText), 2);  // a new failure after a working save
    }
}

}  // namespace
}  // namespace remake_test
