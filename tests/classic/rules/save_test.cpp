// The save record and its file: layout, reading back, device number, refused and failed writes,
// damaged, empty and short files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "classic_fixture.h"
#include "engine/PlayerPrefs.h"
#include "platform/json/Json.h"

namespace classic_test {
namespace {

// Writes the record with Save, inspects or edits the JSON text, and reads it back with Load. Init
// has to come first: it builds the new-game record in SingleSave::Instance, and Load lays the
// file's values over it, so whatever the file lacks keeps its new-game value. Save reports a
// refused or failed write by returning false and leaves the previous file as it was. Most state is
// shared through that one static instance, which is why the tests call Init again before reading
// back.
class SaveFile : public ClassicScene {};

// A visitor for SingleSave::visit that ignores the values and collects the member names in the
// order they are visited, which is the order the file must follow.
struct KeyOrder {
    std::vector<std::string> names;
    template <class F>
    void field(std::string_view name, F&) {
        names.emplace_back(name);
    }
};

TEST_F(SaveFile, WritesEveryMemberInDeclarationOrderAndReadsBackTheSameRecord) {
    SingleSave::Init();
    save().hum0.Sum = 42;
    // 0.1 + 0.2 is 0.30000000000000004; written with 16 digits it would read back as 0.3, a
    // different double.
    save().build24.Amount = 0.1 + 0.2;  // a double that needs 17 digits
    save().resMaxPlus = 1.03f;
    save().page200Lock[3] = 2;
    ASSERT_TRUE(SingleSave::Save());
    const std::string text = FileText();

    KeyOrder order;
    save().visit(order);
    // Adding or removing a member of the record changes this count.
    ASSERT_EQ(order.names.size(), 128u);
    std::size_t at = 0;
    for (const std::string& name : order.names) {
        // The line break and exactly four spaces match top-level keys; members of nested records
        // are indented by eight. Searching on from the previous match makes a key that comes too
        // early count as missing.
        const std::size_t found = text.find("\n    \"" + name + "\": ", at);
        ASSERT_NE(found, std::string::npos) << name << " missing or out of order";
        at = found;
    }
    EXPECT_LT(text.find("\"build95\""), text.find("\"build80\""));
    EXPECT_NE(text.find("\"res10\": {\n        \"Name\": \"村民\""), std::string::npos);
    EXPECT_EQ(text.substr(0, 2), "{\n");
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");

    // Moved out so that Init builds a second record; otherwise the comparison would set the record
    // against itself.
    auto written = std::move(SingleSave::Instance);
    SingleSave::Init();
    ASSERT_EQ(SingleSave::Load(), SingleSave::LoadResult::Loaded);
    EXPECT_EQ(SingleSave::Serialize(save()), SingleSave::Serialize(*written));
    EXPECT_EQ(save().hum0.Sum, 42);
    EXPECT_EQ(save().build24.Amount, 0.1 + 0.2);
    EXPECT_EQ(save().resMaxPlus, 1.03f);
    EXPECT_EQ(save().page200Lock[3], 2);
}

TEST_F(SaveFile, NewGameValuesMatchTheTables) {
    SingleSave::Init();
    const SingleSave& s = save();
    EXPECT_EQ(s.resLock100, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.page200Lock.size(), 37u);
    EXPECT_EQ(s.page200Lock[0], 0);
    EXPECT_EQ(s.page200Lock[36], 1);
    EXPECT_EQ(s.hum0.Name, "流民");
    EXPECT_EQ(s.hum0.Idle, 1);
    EXPECT_EQ(s.hum0.Build1, 2);
    EXPECT_EQ(s.hum30.WorkSpeed, 8.0f);
    EXPECT_EQ(s.hum83.Cost2, 8);
    EXPECT_EQ(s.res33.WorkAmount, 2400);
    EXPECT_EQ(s.build0.Max, 10);
    EXPECT_EQ(s.build10.Cost, 2.0f);
    EXPECT_EQ(s.build93.Name, "电力存储设备");
    EXPECT_EQ(s.build80.Level, 0);
    EXPECT_EQ(s.fight5.Name, "上古遗迹");
    EXPECT_EQ(s.fight3.MulNum, 1.1);
    EXPECT_EQ(s.upgrade8.Name, "");
    EXPECT_EQ(s.upgrade6.Amount, 10000);
    EXPECT_EQ(s.offlineTime, 500);
    EXPECT_EQ(s.humComingBase, 20.0f);
    EXPECT_EQ(s.unLockNum, 100);
}

TEST_F(SaveFile, SaveCheckFalseLeavesTheFileUntouched) {
    SingleSave::Init();
    ASSERT_TRUE(SingleSave::Save());
    const std::string before = FileText();
    save().hum0.Sum = 99;
    Main::SaveCheck = false;
    EXPECT_FALSE(SingleSave::Save());
    EXPECT_EQ(FileText(), before);
    // A refusal through SaveCheck is silent, unlike a failed write, which logs an error.
    EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(SaveFile, DeviceNumberIsDrawnOnceAndCopiedOnlyIntoAnEmptyTime1) {
    harness.random().PushInt(123456);
    SingleSave::Init();
    SingleSave::New2();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLID1"), 123456);
    EXPECT_EQ(save().time1, 123456);
    EXPECT_TRUE(DebugHas("123456"));

    // A second draw would take this 777 and show up in PLID1.
    harness.random().PushInt(777);
    SingleSave::Init();
    save().time1 = 55;
    SingleSave::New2();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLID1"), 123456);  // not drawn again
    EXPECT_EQ(save().time1, 55);
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    SingleSave::Init();
    ASSERT_TRUE(SingleSave::Save());
    const std::string before = FileText();
    save().hum0.Sum = 77;
    // Starts as true so that the false expected below has to come from Save.
    bool written = true;
    {
        FullDisk full;
        written = SingleSave::Save();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "存档写入失败"));
}

TEST_F(SaveFile, ShortLockArraysArePaddedAndLongOnesKept) {
    WriteSave([](SingleSave&) {});
    std::string text = FileText();
    // Swaps the whole array, brackets included, for other text. It ends at the first ] after the
    // key, so it suits flat arrays, and the key must exist: replace throws when the start is npos.
    const auto replaceArray = [&](const std::string& key, const std::string& with) {
        const std::size_t at = text.find("\"" + key + "\": [");
        const std::size_t end = text.find(']', at);
        text.replace(at, end + 1 - at, "\"" + key + "\": " + with);
    };
    replaceArray("page200Lock", "[2, 2]");
    replaceArray("page400Lock", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]");
    engine::File::WriteAllText(SingleSave::Path(), text);
    SingleSave::Init();
    ASSERT_EQ(SingleSave::Load(), SingleSave::LoadResult::Loaded);
    ASSERT_EQ(save().page200Lock.size(), 37u);
    EXPECT_EQ(save().page200Lock[0], 2);
    EXPECT_EQ(save().page200Lock[1], 2);
    // The first entry the file did not give: it is filled in as 1, not as a copy of the 2 before
    // it.
    EXPECT_EQ(save().page200Lock[2], 1);
    EXPECT_EQ(save().page400Lock.size(), 14u);
}

TEST_F(SaveFile, MissingRecordsAndMembersKeepNewGameValues) {
    engine::Directory::CreateDirectory(SingleSave::Path0());
    // hum0 is given in part and "unknown" belongs to no member: Sum is taken, Name and Build1 keep
    // their defaults, and the stray key does not make Load fail.
    engine::File::WriteAllText(SingleSave::Path(), R"({"population": 12, "hum0": {"Sum": 9}, "unknown": 1})");
    SingleSave::Init();
    ASSERT_EQ(SingleSave::Load(), SingleSave::LoadResult::Loaded);
    EXPECT_EQ(save().population, 12);
    EXPECT_EQ(save().hum0.Sum, 9);
    EXPECT_EQ(save().hum0.Name, "流民");
    EXPECT_EQ(save().hum0.Build1, 2);
    EXPECT_EQ(save().build31.Name, "休息室");
    EXPECT_EQ(save().fight0.BaseNum, 10.0);
}

TEST_F(SaveFile, NoNaNOrInfinityIsWritten) {
    SingleSave::Init();
    save().build3.Amount = std::numeric_limits<double>::quiet_NaN();
    save().worldWorkSpeed = std::numeric_limits<float>::infinity();
    save().VicChance2 = -std::numeric_limits<double>::infinity();
    ASSERT_TRUE(SingleSave::Save());
    const std::string text = FileText();
    EXPECT_EQ(text.find("NaN"), std::string::npos);
    EXPECT_EQ(text.find("Infinity"), std::string::npos);
    // Save replaces the NaN in the live record too, not just in the text.
    EXPECT_EQ(save().build3.Amount, 0.0);
}

}  // namespace
}  // namespace classic_test
