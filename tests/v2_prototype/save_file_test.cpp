// The V2 save: a new world, the file's layout and checksum, the version step, writing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/Pallurmono.h"
#include "platform/format/Convert.h"
#include "v2_fixture.h"

namespace v2_test {
namespace {

using ::testing::ElementsAre;

// Tests that load twice call ResetV2Statics in between, so that the second Init works from the
// file and not from the world already in memory.
class SaveFile : public V2Test {};

// The fixture's checksum, computed over its text from character 21 outside the game.
constexpr const char* kFixtureCrc = "00017136";

TEST_F(SaveFile, ANewWorldHoldsTheTablesAndWritesNoFile) {
    V2Save::Init();
    // ElementsAre matches the whole log, so one extra line fails the test.
    EXPECT_THAT(Log(), ElementsAre("V2Save Init"));
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(GameController::TimeCheck);
    // Init prepares the directory, but a new world reaches the disk only through Save.
    EXPECT_FALSE(engine::File::Exists(V2Save::SavePath()));
    EXPECT_TRUE(engine::Directory::Exists(V2Save::SavePathDirectory()));

    const V2Save& s = save();
    EXPECT_EQ(s.crc, "00000000");
    EXPECT_EQ(s.Version, 1);
    EXPECT_EQ((std::vector<int>{s.GameTime.Year, s.GameTime.Month, s.GameTime.Day, s.GameTime.Hour}),
              (std::vector<int>{2023, 1, 1, 0}));

    struct RegionRow {
        int id;
        const char* name;
        int pos, size, used, rest, max;
    };
    // AreaRest is AreaMax less AreaUsed: 0 - 1000 = -1000. A negative rest is the normal state of
    // a new world.
    const RegionRow regions[] = {{0, "村庄", 0, 0, 1000, -1000, 0}, {1, "郊外", 1000, 0, 1000, -1000, 0}};
    ASSERT_EQ(s.区域列表.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = s.区域列表[i];
        const RegionRow& e = regions[i];
        EXPECT_EQ(std::tie(r.ID, r.Pos, r.Size, r.AreaUsed, r.AreaRest, r.AreaMax),
                  std::tie(e.id, e.pos, e.size, e.used, e.rest, e.max))
            << i;
        EXPECT_EQ(r.Name, e.name);
    }

    struct PlotRow {
        int region, lv, id;
        const char* name;
        int pos, size, amount, max;
    };
    // Each row fits Max = Lv * Size * Size: 1 * 10 * 10 = 100 and 1 * 100 * 100 = 10000. Only the
    // first plot starts with an amount.
    const PlotRow plots[] = {{0, 1, 0, "仓库区", 0, 10, 20, 100},
                             {0, 1, 1, "功能区", 0, 10, 0, 100},
                             {0, 1, 2, "生产区", 0, 10, 0, 100},
                             {1, 1, 3, "河流", 1000, 100, 0, 10000},
                             {1, 1, 4, "草地", 1000, 100, 0, 10000}};
    // Stops the test before the loop could index past a shorter list.
    ASSERT_EQ(s.地块列表.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& p = s.地块列表[i];
        const PlotRow& e = plots[i];
        EXPECT_EQ(std::tie(p.Region, p.Lv, p.ID, p.Pos, p.Size, p.Amount, p.Max),
                  std::tie(e.region, e.lv, e.id, e.pos, e.size, e.amount, e.max))
            << i;
        EXPECT_EQ(p.Name, e.name);
    }

    const char* stores[] = {"清水", "食物", "木材", "石材"};
    ASSERT_EQ(s.仓库列表.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& w = s.仓库列表[i];
        EXPECT_EQ(std::tie(w.Area, w.ID, w.Size, w.Amount, w.AmountMax), std::make_tuple(0, i, 1, 10, 1000)) << i;
        EXPECT_EQ(w.Name, stores[i]);
    }
    const char* buildings[] = {"农场", "伐木场", "采石场"};
    ASSERT_EQ(s.建筑列表.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& b = s.建筑列表[i];
        // Building IDs start at 1, while those of regions, plots and warehouses start at 0.
        EXPECT_EQ(std::tie(b.Area, b.ID, b.Size), std::make_tuple(1, i + 1, 10)) << i;
        EXPECT_EQ(b.Name, buildings[i]);
    }
}

TEST_F(SaveFile, ANewWorldCopiesTheSignedInAccount) {
    // The account has to be in place before Init, which copies it into the new world.
    platform::store::SignedInAccount().用户ID = "5f3a9c0d2e7b4a1c8d6e0f12";
    platform::store::SignedInAccount().用户名 = "小村长";
    V2Save::Init();
    EXPECT_EQ(save().用户ID, "5f3a9c0d2e7b4a1c8d6e0f12");
    EXPECT_EQ(save().用户名, "小村长");
    EXPECT_EQ(save().珍惜数据请勿修改, "");
}

TEST_F(SaveFile, TheIndentedTextIsTheFilesLayoutAndItsChecksumStartsAtCharacter21) {
    V2Save::Init();
    const std::string text = V2Save::Serialize(save());
    EXPECT_EQ(text, DataFile("NewWorld.json"));
    // The opening takes 12 characters, the checksum's eight digits stand at 12 to 19, the closing
    // quote at 20 and the comma at 21. This holds only while crc is the first member and the
    // indent is two blanks.
    EXPECT_EQ(text.substr(0, 12), "{\n  \"crc\": \"");
    EXPECT_EQ(text.substr(12, 8), "00000000");
    EXPECT_EQ(text[21], ',');
    // The text before character 21 is plain ASCII, so the byte index of substr and the character
    // index agree here.
    EXPECT_EQ(V2Save::ComputeCrc(save()), foundation::Pallurmono::ToCRC16(text.substr(21)));
    // The checksum itself is not covered.
    save().crc = "12345678";
    EXPECT_EQ(V2Save::ComputeCrc(save()), foundation::Pallurmono::ToCRC16(text.substr(21)));
}

TEST_F(SaveFile, AFileInTheGamesLayoutPassesAndVersionFiveBecomesSix) {
    WriteSaveFile(DataFile("Save2-version5.txt"));
    V2Save::Init();
    // The version step comes last, after the checksum has passed and the save has been read.
    EXPECT_THAT(Log(), ElementsAre("V2Save Init", "发现存档文件", "CRC校验通过", "存档已读取", "存档版本已升级至：6"));
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_EQ(save().Version, 6);
    // Raising the version does not renew the checksum: crc keeps the file's value although
    // Version, which it covers, is now 6. Save computes a new one when it writes.
    EXPECT_EQ(save().crc, kFixtureCrc);
    EXPECT_EQ(save().用户名, "小村长");
    EXPECT_EQ(save().GameTime.Month, 12);
    EXPECT_EQ(save().地块列表[3].Amount, 1234);
    // Read, never written.
    EXPECT_EQ(ReadText(V2Save::SavePath()), DataFile("Save2-version5.txt"));
}

TEST_F(SaveFile, AnEditedValueFailsWithThreeLinesAndKeepsTheWorld) {
    const std::string original = DataFile("Save2-version5.txt");
    // Each edit leaves valid JSON of the same shape with the old checksum, so the files load and
    // only the comparison can fail.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a plot's Amount", Replace(original, "\"Amount\": 20,", "\"Amount\": 21,")},
        {"a region's Name", Replace(original, "\"Name\": \"郊外\"", "\"Name\": \"郊区\"")},
        {"the account", Replace(original, "小村长", "大村长")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetV2Statics();
        harness.log().Clear();
        WriteSaveFile(c.text);
        V2Save::Init();
        EXPECT_FALSE(GameController::CRCCheck);
        // Computed from the loaded world, which must still be what the file held for this to equal
        // the logged value.
        const std::string computed = V2Save::ComputeCrc(save());
        EXPECT_NE(computed, kFixtureCrc);
        EXPECT_THAT(Log(), ElementsAre("V2Save Init", "发现存档文件", "存档校验失败，文件已被修改",
                                       "文件计算CRC为：" + computed, std::string("保存文本CRC为：") + kFixtureCrc));
        // Play goes on with the loaded world; only saving is barred, and the version stays.
        EXPECT_EQ(save().Version, 5);
        EXPECT_EQ(save().地块列表.size(), 5u);
        // A refused Save leaves the edited file as it was.
        EXPECT_FALSE(V2Save::Save());
        EXPECT_EQ(ReadText(V2Save::SavePath()), c.text);
    }
}

TEST_F(SaveFile, SpacingKeyOrderAndAByteOrderMarkDoNotMatter) {
    // The plain json type sorts its keys, so crc no longer opens the text. The variants can pass
    // only if the checksum is taken over the record written out again in the game's layout, not
    // over the file's own bytes.
    const nlohmann::json parsed = nlohmann::json::parse(DataFile("Save2-version5.txt"));
    const std::string variants[] = {
        parsed.dump(),   // compact, keys sorted
        parsed.dump(4),  // four blanks, keys sorted
        "\xEF\xBB\xBF" + DataFile("Save2-version5.txt"),
    };
    for (const std::string& text : variants) {
        ResetV2Statics();
        harness.log().Clear();
        WriteSaveFile(text);
        V2Save::Init();
        EXPECT_TRUE(Logged("CRC校验通过")) << text.substr(0, 40);
        EXPECT_EQ(save().Version, 6);
    }
}

TEST_F(SaveFile, OnlyVersionFiveIsRaisedAndOnlyAfterAPass) {
    const struct {
        int version;
        bool passing;
        int after;
    } cases[] = {{5, true, 6}, {5, false, 5}, {1, true, 1}, {4, true, 4}, {6, true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << (c.passing ? " passing" : " failing"));
        ResetV2Statics();
        harness.log().Clear();
        // Whatever world this Init yields, Version and crc are set afterwards. Version must come
        // first, because the checksum covers it.
        V2Save::Init();
        save().Version = c.version;
        save().crc = c.passing ? V2Save::ComputeCrc(save()) : "00000001";
        WriteSaveFile(V2Save::Serialize(save()));
        // Drops the prepared world so that the next Init reads the file just written.
        ResetV2Statics();
        harness.log().Clear();
        V2Save::Init();
        EXPECT_EQ(GameController::CRCCheck, c.passing);
        EXPECT_EQ(save().Version, c.after);
        // A file already at version 6 also ends at 6, but without the line, so the version alone
        // does not tell the two cases apart.
        EXPECT_EQ(Logged("存档版本已升级至：6"), c.after == 6 && c.version == 5);
    }
}

TEST_F(SaveFile, TheAcceptedTextIsASettingUnsetByDefaultAndNeverLogged) {
    V2Save::Init();
    // Set by hand after the world is made and written as it stands, because Serialize does not
    // compute the checksum.
    save().crc = "ZQ7X2M9K";
    const std::string text = V2Save::Serialize(save());

    ResetV2Statics();
    WriteSaveFile(text);
    V2Save::Init();
    EXPECT_FALSE(GameController::CRCCheck) << "no text is accepted unless configured";

    ResetV2Statics();
    harness.log().Clear();
    platform::settings::Settings configured;
    configured.Set("v2.accepted_checksum", "ZQ7X2M9K");
    // Must come before Init, which consults the setting while it checks the file.
    platform::settings::SetCurrent(configured);
    V2Save::Init();
    EXPECT_TRUE(GameController::CRCCheck);
    // An accepted text has its own line in place of the one for a passed checksum, so the log
    // still tells them apart.
    EXPECT_THAT(Log(), ElementsAre("V2Save Init", "发现存档文件", "作弊码CRC", "存档已读取"));
    // The description names the setting but hides its value, so the text cannot reach the log that
    // way.
    EXPECT_EQ(configured.DescribeForLog().find("ZQ7X2M9K"), std::string::npos);
    EXPECT_NE(configured.DescribeForLog().find("v2.accepted_checksum = (hidden)"), std::string::npos);
}

TEST_F(SaveFile, AMissingMemberKeepsItsDefaultAndElementsAreBuiltByTheirConstructors) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(DataFile("Save2-version5.txt"));
    j.erase("Version");
    // Year, Month and Day are absent and keep their defaults 2023, 1, 1; Minute is no member and
    // is ignored.
    j["GameTime"] = {{"Hour", 7}, {"Minute", 30}};
    // Name, Amount and Max are left out, so they must come from the constructor.
    j["地块列表"][0] = {{"Region", 1}, {"Lv", 2}, {"ID", 3}, {"Pos", 4}, {"Size", 5}, {"Colour", "red"}};
    // The lower-case id and size still end up in ID and Size.
    j["区域列表"][1] = {{"id", 9}, {"size", 2}, {"AreaUsed", 3}};
    j["unknown"] = {1, 2, 3};
    WriteSaveFile(j.dump(2));
    V2Save::Init();

    EXPECT_EQ(save().Version, 1);
    EXPECT_EQ(
        (std::vector<int>{save().GameTime.Year, save().GameTime.Month, save().GameTime.Day, save().GameTime.Hour}),
        (std::vector<int>{2023, 1, 1, 7}));
    const 地块& plot = save().地块列表[0];
    EXPECT_EQ(plot.Name, "河流");
    // Max comes from the values in the file: Lv 2 * Size 5 * Size 5 = 50.
    EXPECT_EQ(std::tie(plot.Region, plot.Lv, plot.Pos, plot.Size, plot.Amount, plot.Max),
              std::make_tuple(1, 2, 4, 5, 0, 50));
    // No value of the enumeration: no name, written as null.
    const 区域& region = save().区域列表[1];
    EXPECT_EQ(region.Name, std::nullopt);
    // AreaUsed is read as 3, yet AreaRest stays 4 and not 4 - 3 = 1: it is set when the region is
    // built and not worked out again after the members are read.
    EXPECT_EQ(std::tie(region.ID, region.Size, region.AreaUsed, region.AreaRest, region.AreaMax),
              std::make_tuple(9, 2, 3, 4, 4));
    EXPECT_NE(V2Save::Serialize(save()).find("\"Name\": null"), std::string::npos);
}

TEST_F(SaveFile, SaveWritesAFileThatPassesItsOwnTest) {
    V2Save::Init();
    // A new world starts at hour 0, so 13 after the second Init proves that the file was read.
    save().GameTime.Hour = 13;
    harness.log().Clear();
    ASSERT_TRUE(V2Save::Save());
    const std::string text = ReadText(V2Save::SavePath());
    // The file ends with a line break.
    EXPECT_EQ(text.back(), '\n');
    // Save puts the new checksum into the world as well as into the file, so the two agree.
    EXPECT_EQ(text.substr(12, 8), save().crc);
    EXPECT_THAT(Log(), ElementsAre("当前CRC为：" + save().crc, "存档已写入"));

    ResetV2Statics();
    harness.log().Clear();
    V2Save::Init();
    EXPECT_TRUE(Logged("CRC校验通过"));
    EXPECT_EQ(save().GameTime.Hour, 13);
}

TEST_F(SaveFile, SaveWritesNothingWhileEitherFlagBarsIt) {
    for (int barred = 0; barred < 2; ++barred) {
        // Init sets both flags again, so each round bars saving by one flag alone.
        ResetV2Statics();
        V2Save::Init();
        (barred == 0 ? GameController::CRCCheck : GameController::TimeCheck) = false;
        EXPECT_FALSE(V2Save::Save());
        EXPECT_FALSE(engine::File::Exists(V2Save::SavePath()));
    }
}

}  // namespace
}  // namespace v2_test
