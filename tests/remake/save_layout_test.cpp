// The record's JSON layout and its lenient reading.
#include <cmath>

#include "save_fixture.h"

namespace save_test {
namespace {

using Tindrel1EX::AchieveData;
using Tindrel1EX::BuildItem;
using Tindrel1EX::MachineItem;

// The text is compared as a whole, so a change in member order, indentation, spelling or a default
// value fails here. It also fixes three forms: an empty list is written as [], the unset 总览信息 as
// null, and a whole value of a fractional member keeps its decimal point, so RestArea gives
// 45987.0 while TotalArea gives 50000.
TEST(SaveLayout, FreshRecordText) {
    const char* expected =
        "{\n"
        "  \"crc\": \"00000000\",\n"
        "  \"总览信息\": null,\n"
        "  \"Version\": 33,\n"
        "  \"Year\": 1,\n"
        "  \"Month\": 1,\n"
        "  \"Day\": 1,\n"
        "  \"Hour\": 0,\n"
        "  \"TotalOnlineTime\": 0,\n"
        "  \"TotalOfflineTime\": 80000,\n"
        "  \"TimeSpeed\": 1,\n"
        "  \"TimeSpeedMax\": 5,\n"
        "  \"OnlineX\": 1.0,\n"
        "  \"OfflineX\": 1.0,\n"
        "  \"ResX\": 1.0,\n"
        "  \"BuildExCost\": 1.0,\n"
        "  \"TotalArea\": 50000,\n"
        "  \"RestArea\": 45987.0,\n"
        "  \"AddingArea\": 0.0,\n"
        "  \"AddedArea\": 0.0,\n"
        "  \"VillagerComeReduce\": 1.0,\n"
        "  \"VillagerCome\": {\n"
        "    \"NumLev\": 1,\n"
        "    \"BaseCount\": 10,\n"
        "    \"CurrentCount\": 0,\n"
        "    \"MaxCount\": 100\n"
        "  },\n"
        "  \"TimeData\": {\n"
        "    \"FirstTimeStamp\": 0,\n"
        "    \"LastTimeStamp\": 0,\n"
        "    \"CurrentTimeStamp\": 0,\n"
        "    \"LastMonth\": 0,\n"
        "    \"LastWeek\": 0,\n"
        "    \"LastDay\": 0,\n"
        "    \"TotalDay\": 1\n"
        "  },\n"
        "  \"Builds\": [],\n"
        "  \"Machines\": [],\n"
        "  \"AchievePoints\": 0,\n"
        "  \"AchievePointsMax\": 0,\n"
        "  \"Achievements\": [],\n"
        "  \"UpgradeItems\": []\n"
        "}";
    // A default-built record is used, not MySave::Instance, so nothing left behind by another test
    // can enter the text.
    EXPECT_EQ(MySave::Serialize(MySave{}), expected);
}

TEST(SaveLayout, ListElementsInDeclarationOrder) {
    MySave s;
    // The arguments go by place, in the order the members are written: Rank 1, Level 2, Type 1, ID
    // 7, the two names, Worker 3, WorkAmount 1.0, Amount 12.5, Max 200.0, ResGet 0.1, ResLose 0.0,
    // ResResult 0.1, AutoLevel. The compiler would accept two swapped parameters of one type; the
    // search below notices when their values differ.
    s.Builds.emplace_back(1, 2, 1, 7, "铁矿场", "铁矿", 3, 1.0, 12.5, 200.0, 0.1, 0.0, 0.1, true);
    s.Machines.emplace_back(3, 1, 0, 0, "填海造陆装置", "领土", 1, 1);
    s.Achievements.emplace_back(0, "在线时间", 2, 0.0);
    const std::string text = MySave::Serialize(s);
    // The fragment runs from the list's name to its closing bracket and comma, so it matches only
    // if the list holds exactly this one element. The whole record is printed on failure, because
    // the result of find says nothing about what differs.
    EXPECT_NE(text.find("  \"Builds\": [\n    {\n      \"Rank\": 1,\n      \"Level\": 2,\n      \"Type\": 1,\n"
                        "      \"ID\": 7,\n      \"Name\": \"铁矿场\",\n      \"ResName\": \"铁矿\",\n"
                        "      \"Worker\": 3,\n      \"WorkAmount\": 1.0,\n      \"Amount\": 12.5,\n"
                        "      \"Max\": 200.0,\n      \"ResGet\": 0.1,\n      \"ResLose\": 0.0,\n"
                        "      \"ResResult\": 0.1,\n      \"AutoLevel\": true\n    }\n  ],\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  \"Machines\": [\n    {\n      \"Rank\": 3,\n      \"Level\": 1,\n      \"ID\": 0,\n"
                        "      \"ResID\": 0,\n      \"Name\": \"填海造陆装置\",\n      \"ResName\": \"领土\",\n"
                        "      \"Worker\": 1,\n      \"WorkerMax\": 1\n    }\n  ],\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  \"Achievements\": [\n    {\n      \"ID\": 0,\n      \"Name\": \"在线时间\",\n"
                        "      \"Level\": 2,\n      \"Number\": 0.0\n    }\n  ],\n"),
              std::string::npos)
        << text;
}

TEST(SaveLayout, MissingMembersKeepTheirDefaults) {
    MySave s;
    // The read goes into a record that already holds its defaults. An unknown member is passed
    // over together with its nested array and object, and does not make the read fail.
    ASSERT_TRUE(platform::json::read_into(s, R"({
        "Year": 4, "Unknown": [1, 2, {"x": null}], "总览信息": "说明",
        "VillagerCome": {"NumLev": 3, "CurrentCount": 7},
        "TimeData": {"LastDay": 9}
    })"));
    EXPECT_EQ(s.Year, 4);
    EXPECT_EQ(s.总览信息, "说明");
    EXPECT_EQ(s.TimeSpeedMax, 5);
    EXPECT_EQ(s.RestArea, 45987.0);
    EXPECT_EQ(s.VillagerCome.NumLev, 3);
    EXPECT_EQ(s.VillagerCome.CurrentCount, 7);
    // A nested object is filled in place, not replaced: NumLev and CurrentCount come from the
    // text, while BaseCount and MaxCount, absent there, keep the 10 and 100 of a fresh record.
    EXPECT_EQ(s.VillagerCome.BaseCount, 10);
    EXPECT_EQ(s.VillagerCome.MaxCount, 100);
    EXPECT_EQ(s.TimeData.LastDay, 9);
    EXPECT_EQ(s.TimeData.TotalDay, 1);
}

TEST(SaveLayout, ListElementsByConstructorWithNamesOfAnyCase) {
    MySave s;
    // The names differ from the declared ones in case (AUTOLEVEL, resname, Id) and stand in
    // another order, and Extra matches no member; none of this may fail the read or shift a value.
    ASSERT_TRUE(platform::json::read_into(s, R"({
        "Builds": [{"AUTOLEVEL": true, "resname": "清水", "Amount": 5.5, "level": 2, "Id": 1, "Extra": 1}, {}],
        "Machines": [{"WORKERMAX": 2, "resID": 15}],
        "UpgradeItems": [{"name": "加速倍数加成", "LEVEL": 3}]
    })"));
    // The empty object still counts as an element, hence 2. The size is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(s.Builds.size(), 2u);
    const BuildItem& b = s.Builds[0];
    EXPECT_TRUE(b.AutoLevel);
    EXPECT_EQ(b.ResName, "清水");
    EXPECT_EQ(b.Amount, 5.5);
    EXPECT_EQ(b.Level, 2);
    EXPECT_EQ(b.ID, 1);
    EXPECT_EQ(b.Rank, 0);
    EXPECT_EQ(b.Max, 0.0);
    EXPECT_EQ(b.Name, "");
    // A missing member of an element is zero, empty or false.
    EXPECT_EQ(s.Builds[1].Level, 0);
    EXPECT_FALSE(s.Builds[1].AutoLevel);
    ASSERT_EQ(s.Machines.size(), 1u);
    EXPECT_EQ(s.Machines[0].WorkerMax, 2);
    EXPECT_EQ(s.Machines[0].ResID, 15);
    ASSERT_EQ(s.UpgradeItems.size(), 1u);
    EXPECT_EQ(s.UpgradeItems[0].Name, "加速倍数加成");
    EXPECT_EQ(s.UpgradeItems[0].Level, 3);
}

TEST(SaveLayout, VillagerComeConstructorOrderDiffersFromFields) {
    // The parameters run NumLev, CurrentCount, BaseCount, MaxCount, but the members are written
    // with BaseCount before CurrentCount. So the second argument, 0, lands in CurrentCount and the
    // third, 10, in BaseCount.
    const Tindrel1EX::VillagerCome v(1, 0, 10, 100);
    EXPECT_EQ(v.NumLev, 1);
    EXPECT_EQ(v.BaseCount, 10);
    EXPECT_EQ(v.CurrentCount, 0);
    EXPECT_EQ(v.MaxCount, 100);
    // Built from a text, the parameters are matched by name, not by place.
    const std::string text = R"([{"MaxCount": 4, "NumLev": 1, "BaseCount": 2, "CurrentCount": 3}])";
    const platform::json::Document doc = platform::json::Document::parse(text);
    // A list is read because its elements are built through the constructor. The four values
    // differ, so a mix-up of any two members shows.
    std::vector<Tindrel1EX::VillagerCome> list;
    platform::json::read_value(doc, doc.root(), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].NumLev, 1);
    EXPECT_EQ(list[0].BaseCount, 2);
    EXPECT_EQ(list[0].CurrentCount, 3);
    EXPECT_EQ(list[0].MaxCount, 4);
}

TEST(SaveLayout, MemberByName) {
    MySave s;
    // The pointer leads into s itself, so a write through it changes the record. ASSERT ends the
    // test before a null pointer could be written through.
    int* hour = platform::json::member_ptr<int>(s, "Hour");
    ASSERT_NE(hour, nullptr);
    *hour = 7;
    EXPECT_EQ(s.Hour, 7);
}

}  // namespace
}  // namespace save_test
