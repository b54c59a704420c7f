// The achievement and upgrade page on the real scene: the summary line, both lists, purchases.
#include <gtest/gtest.h>

#include <string>

#include "remake/core/UpgradeSystem.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Scene paths: Panel0 holds the achievement list and Panel1 the upgrade list. The number after
// Text is the index in the saved list, so a row and its record share one index.
const std::string kPage = "Canvas/MainPanel/AchievePanel/";
std::string Achievement(int i) { return kPage + "Panel0/Viewport/Content/Text" + std::to_string(i); }
std::string Upgrade(int k) { return kPage + "Panel1/Viewport/Content/Text" + std::to_string(k); }

class AchievementPage : public RemakeScene {
protected:
    // Starts the scene and then switches to the page by its tab. A test that needs a prepared
    // record must call WriteSave before this, since the start reads it.
    void Open() {
        StartScene();
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle2", true);
    }
    // The button flips between the two lists, so a second call brings the achievements back.
    void ShowUpgrades() { ui.Press(kPage + "SwitchButton"); }
    void Buy(int k) { ui.Press(Upgrade(k) + "/Button"); }
};

TEST_F(AchievementPage, TheSpeedCapFollowsTheBoughtLevelFromTheFirstFrame) {
    WriteSave([](MySave& s) { s.TimeSpeedMax = 99; });
    StartScene();
    // The saved 99 is not trusted: the start derives the cap from the level of upgrade 0, which
    // gives 10 at level 0 and 40 at level 3.
    EXPECT_EQ(save().TimeSpeedMax, 10);
    // Clears static state between the two starts, so the second one depends on its own record.
    ResetRemakeStatics();
    WriteSave([](MySave& s) { s.UpgradeItems[0].Level = 3; });
    StartScene();
    EXPECT_EQ(save().TimeSpeedMax, 40);
}

TEST_F(AchievementPage, ANewGameListsItsEightAchievements) {
    Open();
    const char* names[] = {"在线时间", "离线时间", "在线天数", "领土面积",
                           "建筑数量", "建筑等级", "人口数量", "设备数量"};
    for (int i = 0; i < 8; ++i) {
        const AchieveData& a = save().Achievements[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.Name, names[i]);
        EXPECT_TRUE(ui.Visible(Achievement(i))) << i;
        // Only the beginning is compared, because the rest depends on the next threshold. The 6
        // counts bytes in UTF-8: three for the wide colon, two for Lv and one for the digit, so it
        // fits levels 0 to 9.
        EXPECT_EQ(ui.Label(Achievement(i)).substr(0, std::string(names[i]).size() + 6),
                  std::string(names[i]) + "：Lv" + std::to_string(a.Level));
    }
    EXPECT_EQ(ui.Label(Achievement(0)), "在线时间：Lv0\n下一级：5000");
    EXPECT_FALSE(ui.Visible(kPage + "Panel1"));
}

TEST_F(AchievementPage, AWorkedSaveShowsNextThresholdsAndTheTopLevel) {
    WriteSave([](MySave& s) {
        s.Achievements[0].Level = 4;
        s.Achievements[4].Level = 7;
        s.Achievements[6].Level = 9;
    });
    Open();
    // The next threshold is the ladder entry at the index of the current level: level 4 shows the
    // fifth entry, 100000, printed as 10万. A level equal to the ladder's length shows 最高级 instead,
    // as in the row below.
    EXPECT_EQ(ui.Label(Achievement(0)), "在线时间：Lv4\n下一级：10万");
    EXPECT_EQ(ui.Label(Achievement(4)), "建筑数量：Lv7\n最高级");
    EXPECT_EQ(ui.Label(Achievement(6)), "人口数量：Lv9\n下一级：2万");
}

TEST_F(AchievementPage, TheUpgradeListShowsCostsValuesAndTheTopLevel) {
    WriteSave([](MySave& s) {
        s.UpgradeItems[1].Level = 15;
        s.UpgradeItems[2].Level = 1;
    });
    Open();
    ShowUpgrades();
    EXPECT_FALSE(ui.Visible(kPage + "Panel0"));
    // The label is cut at its line break so that the price line and the value line fail
    // separately.
    EXPECT_EQ(ui.Label(Upgrade(0)).substr(0, ui.Label(Upgrade(0)).find('\n')), "加速倍数加成 Lv0：升级消耗5点");
    EXPECT_EQ(ui.Label(Upgrade(0)).substr(ui.Label(Upgrade(0)).find('\n') + 1), "当前值：10    下一级：20");
    // At the top level there is neither a price nor a next value to show, and the button goes as
    // well.
    EXPECT_EQ(ui.Label(Upgrade(1)), "扩建消耗比例 Lv15（最高级）\n当前值：0.36");
    EXPECT_FALSE(ui.Visible(Upgrade(1) + "/Button"));
    EXPECT_EQ(ui.Label(Upgrade(2)), "离线时间加成 Lv1：升级消耗3点\n当前值：1.05    下一级：1.1");
    // There are six upgrades, numbered 0 to 5, so rows 6 and 7 have nothing to show and stay
    // hidden.
    EXPECT_FALSE(ui.Visible(Upgrade(6)));
    EXPECT_FALSE(ui.Visible(Upgrade(7)));
    ShowUpgrades();
    EXPECT_TRUE(ui.Visible(kPage + "Panel0"));
    EXPECT_FALSE(ui.Visible(kPage + "Panel1"));
}

TEST_F(AchievementPage, EachUpgradeIsBoughtAtExactlyItsPriceAndRefusedOnePointShort) {
    struct Case {
        int k;
        // Reads the saved member that the purchase must change. It is null for kinds 3 and 5,
        // where just the level, the points and the label are checked.
        std::function<double(const MySave&)> effect;
    };
    const Case cases[] = {
        {0, [](const MySave& s) { return static_cast<double>(s.TimeSpeedMax); }},
        {1, [](const MySave& s) { return s.BuildExCost; }},
        {2, [](const MySave& s) { return s.OfflineX; }},
        {3, nullptr},
        {4, [](const MySave& s) { return s.VillagerComeReduce; }},
        {5, nullptr},
    };
    for (const Case& c : cases) {
        // Each case begins with a new scene, so its upgrade stands at level 0 and the price at
        // index 0 applies.
        ResetRemakeStatics();
        Open();
        ShowUpgrades();
        const auto k = static_cast<std::size_t>(c.k);
        const int price = UpgradeSystem::UpgardeCost[k][0];
        // The points are set after the start, because the start itself grants achievement points
        // that would be added to a prepared number.
        save().AchievePoints = price - 1;
        Buy(c.k);
        EXPECT_EQ(save().UpgradeItems[k].Level, 0) << c.k;
        EXPECT_EQ(save().AchievePoints, price - 1) << c.k;
        save().AchievePoints = price;
        Buy(c.k);
        EXPECT_EQ(save().UpgradeItems[k].Level, 1) << c.k;
        EXPECT_EQ(save().AchievePoints, 0) << c.k;
        if (c.effect) {
            EXPECT_EQ(c.effect(save()), UpgradeSystem::Upgardes[k][1]) << c.k;
        }
        // No frame runs between the press and this check, so the purchase has to rewrite its own
        // row.
        EXPECT_NE(ui.Label(Upgrade(c.k)).find("Lv1："), std::string::npos) << c.k;
    }
}

TEST_F(AchievementPage, AtItsTopLevelAnUpgradeIsNotBoughtAndLosesItsButton) {
    WriteSave([](MySave& s) { s.UpgradeItems[5].Level = 9; });
    Open();
    ShowUpgrades();
    save().AchievePoints = 1000;
    // One press takes level 9 to 10 for the last price, 1000 - 900 = 100 points. Level 10 is the
    // top of this ladder, so the same press must also remove the button.
    Buy(5);
    EXPECT_EQ(save().UpgradeItems[5].Level, 10);
    EXPECT_EQ(save().AchievePoints, 900);
    EXPECT_EQ(ui.Label(Upgrade(5)), "资源消耗减少 Lv10（最高级）\n当前值：0.8");
    EXPECT_FALSE(ui.Visible(Upgrade(5) + "/Button"));
}

TEST_F(AchievementPage, BuyingTheSpeedUpgradeRaisesTheCapAtOnce) {
    Open();
    ShowUpgrades();
    save().AchievePoints = 5;
    Buy(0);
    EXPECT_EQ(save().TimeSpeedMax, 20);
    // The third press goes back to 1 because no step is left under the new cap of 20. The second
    // could reach 20 without a restart.
    for (int i = 0; i < 3; ++i) ui.Press("Canvas/MainPanel/TopPanel/SpeedButton");
    EXPECT_EQ(model().TimeSpeed.Value(), 1);  // 10, 20, then back to 1
}

TEST_F(AchievementPage, TheSummaryLineShowsAPurchaseOnlyFromTheNextHour) {
    WriteSave([](MySave& s) {
        s.RestArea = 12345;
        s.TotalArea = 50000;
        s.AchievePoints = 7;
        s.AchievePointsMax = 9;
    });
    Open();
    // The start may change points and times, so the values that matter are set again after it,
    // just before the hour passes that draws the line.
    save().AchievePoints = 7;
    save().AchievePointsMax = 9;
    save().TotalOnlineTime = 3600;
    save().TotalOfflineTime = 250000;
    harness.StepSeconds(1.0);
    const std::string line = ui.Label(kPage + "TopText");
    // The comparison stops before the population part, and RestArea is read back from the record,
    // so the check does not depend on what the hour itself changes.
    EXPECT_EQ(line.substr(0, line.find("人口")),
              "领土：" + NumToString::PrintNumber(save().RestArea) + "/5万          成就点：7/9      ");
    ShowUpgrades();
    Buy(0);
    EXPECT_EQ(ui.Label(kPage + "TopText"), line);
    harness.StepSeconds(1.0);
    // The purchase cost 5 of the 7 points. The earned total of 9 is not reduced by spending.
    EXPECT_NE(ui.Label(kPage + "TopText").find("成就点：2/9"), std::string::npos);
    EXPECT_NE(ui.Label(kPage + "TopText").find("\n在线/离线："), std::string::npos);
}

}  // namespace
}  // namespace remake_test
