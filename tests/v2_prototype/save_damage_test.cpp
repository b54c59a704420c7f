// Damaged V2 save files: short texts, texts that are no record, null lists; each gives a new
// world and keeps the file aside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "v2_fixture.h"

namespace v2_test {
namespace {

using ::testing::ElementsAre;

// Each test writes a bad file, runs V2Save::Init and checks both sides of the outcome: the world
// in memory and the file that was moved away.
class SaveDamage : public V2Test {
protected:
    // The world is a new one, exactly as without a file (nobody is signed in).
    void ExpectNewWorld() { EXPECT_EQ(V2Save::Serialize(save()), DataFile("NewWorld.json")); }
    // The bad file lies beside the save, unchanged, and no save file is left.
    void ExpectKeptAside(const std::string& text) {
        const auto aside = KeptAside();
        // An assertion rather than an expectation, because aside[0] below must exist.
        ASSERT_EQ(aside.size(), 1u);
        // The stamp in the name can be matched exactly only while the time it is taken from stands
        // still.
        EXPECT_EQ(aside[0].filename().string(), "Save2.damaged-20240301-090000.txt");
        EXPECT_EQ(ReadText(aside[0]), text);
        EXPECT_FALSE(engine::File::Exists(V2Save::SavePath()));
    }
};

TEST_F(SaveDamage, AnEmptyFileGivesANewWorldAndItsLine) {
    WriteSaveFile("");
    V2Save::Init();
    EXPECT_TRUE(Logged("存档损坏，重新创建"));
    EXPECT_TRUE(Logged("发现存档文件"));
    // Damage does not bar saving: both flags stay true, unlike after a failed checksum.
    EXPECT_TRUE(GameController::CRCCheck);
    EXPECT_TRUE(GameController::TimeCheck);
    ExpectNewWorld();
    ExpectKeptAside("");
}

TEST_F(SaveDamage, TextsThatHoldNoRecordGiveANewWorld) {
    const std::string fixture = DataFile("Save2-version5.txt");
    // Parses the fixture afresh on each call, so one case's null does not reach the next. The
    // ordered type keeps the members in the file's order, which leaves the null as the only
    // difference that counts.
    auto withNull = [&](const char* key) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(fixture);
        j[key] = nullptr;
        return j.dump(2);
    };
    auto withNullElement = [&](const char* key) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(fixture);
        // The list itself stays valid; only its first element is null.
        j[key][0] = nullptr;
        return j.dump(2);
    };
    // The cut at 200 counts bytes and leaves the object open. 4294967296 is 2 to the power 32; cut
    // down to 32 bits it would read as 0, so the case shows that such a number is refused and not
    // shortened.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"blanks", "  \n\t "},
        {"the JSON null", "null"},
        {"short, not JSON", "这不是存档"},
        {"cut off after 200 bytes", fixture.substr(0, 200)},
        {"not JSON at all", std::string(300, 'x')},
        {"an array", "[" + fixture + "]"},
        {"GameTime null", withNull("GameTime")},
        {"regions null", withNull("区域列表")},
        {"plots null", withNull("地块列表")},
        {"warehouses null", withNull("仓库列表")},
        {"buildings null", withNull("建筑列表")},
        {"a null plot", withNullElement("地块列表")},
        {"a text for a number", Replace(fixture, "\"Version\": 5", "\"Version\": \"5\"")},
        {"a number beyond 32 bits", Replace(fixture, "\"Amount\": 1234", "\"Amount\": 4294967296")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetV2Statics();
        harness.log().Clear();
        // Without this the file kept aside by the case before would still lie there, and KeptAside
        // would find two.
        std::filesystem::remove_all(V2Save::SavePathDirectory());
        WriteSaveFile(c.text);
        V2Save::Init();
        EXPECT_TRUE(Logged("存档损坏，重新创建"));
        // Such a text is turned down before its checksum is looked at.
        EXPECT_FALSE(Logged("CRC校验通过"));
        ExpectNewWorld();
        ExpectKeptAside(c.text);
    }
}

TEST_F(SaveDamage, AShortObjectKeepsWhatItHoldsAndGainsANewWorld) {
    // 28 characters: one plot of kind 山地, built by its constructor.
    const std::string text = "{\"地块列表\":[{\"ID\":6,\"Size\":3}]}";
    // Counted in UTF-16 units, the text has 28; its size in bytes is 36, since each of the four
    // Chinese characters takes three. The text must stay under 41 for this test to reach the path
    // for short files.
    ASSERT_LT(platform::format::Utf16Length(text), 41u);
    WriteSaveFile(text);
    V2Save::Init();
    EXPECT_THAT(Log(), ElementsAre("V2Save Init", "发现存档文件", ::testing::StartsWith("存档无法使用："),
                                   ::testing::StartsWith("存档已移到一旁："), "存档损坏，重新创建"));
    // The file's one plot plus the five of a new world.
    ASSERT_EQ(save().地块列表.size(), 6u);
    // The file's plot stays first, so it is the one that gains the 20.
    EXPECT_EQ(save().地块列表[0].Name, "山地");
    EXPECT_EQ(save().地块列表[0].Amount, 20);
    // In an ordinary new world 仓库区 comes first and holds the 20. Here it is second and holds 0, so
    // the amount goes by position and not by name.
    EXPECT_EQ(save().地块列表[1].Amount, 0);
    EXPECT_EQ(save().地块列表[1].Name, "仓库区");
    EXPECT_EQ(save().区域列表.size(), 2u);
    ExpectKeptAside(text);
}

TEST_F(SaveDamage, AShortObjectWithAVersionIsNotRaised) {
    WriteSaveFile("{\"Version\":5,\"crc\":\"12345678\"}");
    V2Save::Init();
    // Version 5 is raised only after a passed checksum, and a short file is not put to that test.
    // Its crc is kept as written for the same reason.
    EXPECT_EQ(save().Version, 5);
    EXPECT_EQ(save().crc, "12345678");
    // The lists the file lacks are filled from the new world.
    EXPECT_EQ(save().仓库列表.size(), 4u);
    EXPECT_TRUE(GameController::CRCCheck);
}

TEST_F(SaveDamage, ASecondDamagedFileTheSameSecondGetsAnotherName) {
    WriteSaveFile("");
    V2Save::Init();
    // Clears the statics but leaves the first file kept aside on disk, which the second one must
    // then avoid.
    ResetV2Statics();
    WriteSaveFile("null");
    V2Save::Init();
    const auto aside = KeptAside();
    ASSERT_EQ(aside.size(), 2u);
    // The later file takes the suffix -2, so the earlier one is not overwritten.
    EXPECT_TRUE(engine::File::Exists(std::filesystem::path(V2Save::SavePathDirectory()) /
                                     "Save2.damaged-20240301-090000-2.txt"));
}

}  // namespace
}  // namespace v2_test
