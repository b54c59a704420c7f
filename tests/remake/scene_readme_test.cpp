// The help page on the real scene: its topic buttons, the detail area and the group topic.
#include <gtest/gtest.h>

#include <string>

#include "platform/settings/Settings.h"
#include "remake/panels/ReadmePanelController.h"
#include "scene_fixture.h"

namespace remake_test {
namespace {

// Ends in a slash for appending child names, and is also passed as it is to ask about the page
// itself.
const std::string kHelp = "Canvas/MainPanel/ReadmePanel/";
// The square brackets are part of the button's name in the scene, not an index into a list.
std::string Topic(int i) { return kHelp + "PanelButton/BuildButtons[" + std::to_string(i) + "]"; }

class HelpPage : public RemakeScene {
protected:
    // The current settings are shared by the whole process. Putting the defaults back here, even
    // after a failed assertion, keeps one test's group name out of the next.
    ~HelpPage() override { platform::settings::SetCurrent(platform::settings::Settings()); }
    void Open() {
        StartScene();
        ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle3", true);
    }
    std::string Detail() { return ui.Label(kHelp + "PanelDetail/ReadmeText"); }
};

TEST_F(HelpPage, SixTopicsShowOnlyOnItsTab) {
    StartScene();
    EXPECT_FALSE(ui.Visible(kHelp));
    ui.SetToggle("Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle3", true);
    const char* titles[] = {"领土", "离线", "扩建", "排行", "效率", "交流群"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ui.Label(Topic(i)), titles[i]) << i;
    // The detail area stays closed until a topic is pressed; opening the tab is not enough.
    EXPECT_FALSE(ui.Visible(kHelp + "PanelDetail"));
}

TEST_F(HelpPage, ATopicReplacesTheTextAndCloseHidesTheArea) {
    Open();
    ui.Press(Topic(2));
    EXPECT_TRUE(ui.Visible(kHelp + "PanelDetail"));
    // The whole text is compared, here and after the next press, so a topic added below the
    // previous one instead of replacing it would fail.
    EXPECT_EQ(Detail(),
              "扩建与自动扩建：\n\n建筑每次扩建增加当前容量3%"
              "的空间\n领土少于2万时关闭一级建筑的自动扩建\n领土少于1万时关闭二级建筑的自动扩建");
    ui.Press(Topic(3));
    EXPECT_EQ(Detail(), "20人口开启排行榜，数据异常者不上榜\n\n30人口开启云存档，上传或读取后有1小时的冷却\n");
    ui.Press(kHelp + "PanelDetail/ButtonClose");
    EXPECT_FALSE(ui.Visible(kHelp + "PanelDetail"));
    EXPECT_TRUE(ui.Visible(Topic(0)));
    // Closing hides the area but leaves the topics usable, and the next press opens it again.
    ui.Press(Topic(0));
    EXPECT_TRUE(ui.Visible(kHelp + "PanelDetail"));
    // Just the first line is compared, so the rest of this topic can be reworded freely.
    EXPECT_EQ(Detail().substr(0, Detail().find('\n')), "领土的获取：");
}

TEST_F(HelpPage, TheGroupTopicComesFromTheSettings) {
    platform::settings::Settings s;
    s.Set("remake.game_name", "我的村庄");
    s.Set("remake.community_group", "123456789");
    // Installed before the scene starts, so the values are in place whenever the page reads them.
    platform::settings::SetCurrent(s);
    Open();
    ui.Press(Topic(5));
    // The name and the group number are joined by a full-width colon and followed by two line
    // breaks.
    EXPECT_EQ(Detail(), "我的村庄：123456789\n\n");
    // The heading is seven characters of three UTF-8 bytes, hence 21. It checks that filling in
    // the group topic left the entry before it alone.
    EXPECT_EQ(ReadmePanelController::ReadmeDetail[4].substr(0, 21), "生产效率公式：");
}

}  // namespace
}  // namespace remake_test
