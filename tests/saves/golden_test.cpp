// Each variant's save file for a fixed record, byte for byte as the golden texts hold it.
// TINDREL_WRITE_GOLDEN=1 writes the texts instead (only for a deliberate change of a layout).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2Save.h"
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "platform/settings/Settings.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "v2_prototype/GameController.h"
#include "v2_prototype/V2Save.h"

namespace {

// Fills each variant's save record with fixed values, writes it with the variant's own save code
// and compares the file's bytes with a stored text. Each test goes the same way: create the static
// Instance, change fields, save, then hand the written path to ExpectGolden. The values are chosen
// for what is hard to write the same way twice, such as quotes, backslashes, long fractions, huge
// numbers and missing texts.
std::string Golden(const std::string& name) {
    // A file that cannot be opened yields an empty text, so a missing golden shows up as a failed
    // comparison.
    std::ifstream in(std::filesystem::path(SAVE_GOLDEN_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ExpectGolden(const std::string& name, const std::filesystem::path& written) {
    ASSERT_TRUE(engine::File::Exists(written)) << written;
    const std::string text = engine::File::ReadAllText(written);
    // Only the exact value 1 switches to writing. That run compares nothing and so passes with any
    // layout.
    if (const char* update = std::getenv("TINDREL_WRITE_GOLDEN"); update && std::string(update) == "1") {
        // Binary, as in the reading, so that no line ending is translated and the bytes stay those
        // of the save.
        std::ofstream(std::filesystem::path(SAVE_GOLDEN_DIR) / name, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, Golden(name)) << name;
}

class SaveGolden : public ::testing::Test {
protected:
    // Default settings, so that what another test has set does not reach the files.
    SaveGolden() { platform::settings::SetCurrent(platform::settings::Settings{}); }
    // The records go first: the harness is a member and is destroyed only after this body.
    ~SaveGolden() override {
        Tindrel1EX::MySave::Instance.reset();
        TindrelV2::V2Save::Instance.reset();
        tindrel1::SingleSave::Instance.reset();
        tindrel2::T2Save::Instance.reset();
    }
    engine::testing::EngineHarness harness;
};

TEST_F(SaveGolden, Remake) {
    using Tindrel1EX::GameController;
    using Tindrel1EX::MySave;
    GameController::CRCCheck = false;
    GameController::SaveCheck = true;
    MySave::Init();  // a new game under the fixed clock, written at once
    ExpectGolden("remake-new-game.txt", MySave::SavePath());

    MySave& s = *MySave::Instance;
    // Quotes and a line break must be escaped in the file.
    s.总览信息 = "第一章 \"村庄\"\n";
    s.Year = 3;
    s.Day = 29;
    s.OnlineX = 1.5;
    // The sum is 0.30000000000000004 and not 0.3, so a shortened number would show.
    s.RestArea = 0.1 + 0.2;
    s.AddingArea = -12345.678;
    s.Builds[1].Amount = 1e21;
    s.Builds[2].Amount = 123.456;
    s.Builds[3].AutoLevel = true;
    s.Machines[0].Level = 7;
    s.Achievements[2].Level = 3;
    // An hour passes between the two saves, so the second is not written at the time of the first.
    harness.clock().Advance(engine::TimeSpan::FromSeconds(3600));
    ASSERT_TRUE(MySave::Save());
    ExpectGolden("remake-played.txt", MySave::SavePath());
}

TEST_F(SaveGolden, V2) {
    using TindrelV2::GameController;
    using TindrelV2::V2Save;
    V2Save::Init();  // a new world, in memory only
    V2Save& s = *V2Save::Instance;
    // The text holds a single backslash, which the file must escape.
    s.用户ID = "id-\\1";
    s.用户名 = "村长";
    s.GameTime.Hour = 17;
    s.地块列表[0].Amount = 21;
    // A name with no value, which is not the same as an empty one.
    s.区域列表[1].Name.reset();
    // Checked before saving, so a flag left false by something else is reported here.
    ASSERT_TRUE(GameController::CRCCheck && GameController::TimeCheck);
    ASSERT_TRUE(V2Save::Save());
    ExpectGolden("v2-world.txt", V2Save::SavePath());
}

TEST_F(SaveGolden, Classic) {
    using tindrel1::SingleSave;
    tindrel1::Main::SaveCheck = true;
    SingleSave::Init();
    SingleSave& s = *SingleSave::Instance;
    s.population = 42;
    s.humComingCount = 1234.5;
    s.workSpeedPlus = 1.0 / 3.0;
    // The nearest float is about 1.02999997, so writing it with a double's digits would not give
    // 1.03.
    s.resMaxPlus = 1.03f;
    s.build1.Amount = 1e21;
    s.build2.OverAmount = 0.1 + 0.2;
    s.hum0.Name = "流民 \"甲\"";
    s.page200Lock[3] = 2;
    s.firstTimeStamp = 12345678;
    ASSERT_TRUE(SingleSave::Save());
    ExpectGolden("classic.txt", SingleSave::Path());
}

// A chapter-two record with entries in every map, as play leaves it.
template <class R>
void FillChapterTwo(R& s) {
    // Used for the current record and the six older layouts, so a field named here must exist in
    // all of them or the template does not compile.
    s.用户名 = "玩家";
    s.创建时间 = "2024/3/1 9:00:00";
    s.MSGTime = 1;
    s.ResRoom1 = 2.5;
    s.ResRoom1Max = 50000;
    s.fulltime = 77;
    tindrel2::BuildData b;
    b.Name = "仓库";
    b.Area = 50;
    b.Locked = false;
    b.HumLev = 1;
    b.HumNum = 3;
    b.Busy = 0.3f;
    s.BuildList.add(0, b);
    // An untouched entry beside the filled one, to fix how default values are written.
    s.BuildList.add(1, tindrel2::BuildData{});
    s.ResList.add(0, tindrel2::ResData{"饮水", 100.25});
    s.ResList.add(1, tindrel2::ResData{"食物", -3});
    s.VillagerIdle[1] = 2;
    s.VillagerSum[0] = 30;
    s.VillagerSum[1] = 30;
    s.VillagerExp[0] = 7;
    s.Area[0] = 5000;
    s.AreaData1[3] = 123456.75;
    s.offlineTimeSum = 999;
    s.firstTimeStamp = 47000000;
    s.lastTimeStamp = 47003600;
    s.year = 2;
    s.hour = 13;
    s.min = 36;
}

TEST_F(SaveGolden, ChapterTwo) {
    using tindrel2::T2Save;
    T2Save::Init();
    T2Save& s = *T2Save::Instance;
    FillChapterTwo(s);
    tindrel2::UnlockData u;
    u.Name = "营地";
    u.Lock = -1;
    s.UnlockList.add(0, u);
    tindrel2::UpgradeData up;
    up.ID = 1;
    up.Name = "加速";
    up.Lv = 2;
    up.CostText = "科研点";
    up.CostNum = 300;
    // Stored under its own ID, 1, and not under a position counted from 0.
    s.UpgradeList.add(1, up);
    ASSERT_TRUE(T2Save::SaveData());
    ExpectGolden("chapter-two.txt", T2Save::FilePath());
}

// N picks both the record type and the golden text: OldLayout<3> saves a T2OldSave<3> and compares
// it with chapter-two-layout3.txt.
template <int N>
void OldLayout() {
    using Layout = tindrel2::T2OldSave<N>;
    Layout::Init();
    FillChapterTwo(*Layout::Instance);
    ASSERT_TRUE(Layout::SaveData(0));
    ExpectGolden("chapter-two-layout" + std::to_string(N) + ".txt", Layout::FilePath(0));
}

// Written out one by one because N must be known at compile time. A failed ASSERT leaves only its
// own call, so the other layouts are still compared.
TEST_F(SaveGolden, ChapterTwoOlderLayouts) {
    OldLayout<1>();
    OldLayout<2>();
    OldLayout<3>();
    OldLayout<4>();
    OldLayout<5>();
    OldLayout<6>();
}

}  // namespace
