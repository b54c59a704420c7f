/*
 * Builds the help page in one pass at creation: open the view, fill the topic tables, make a
 * button per topic, then wire the close button. Titles, texts and buttons share one index, which
 * each button keeps for its press.
 */
#include "remake/panels/ReadmePanelController.h"

#include "engine/Debug.h"
#include "foundation/Pallurmono.h"
#include "platform/settings/Settings.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::panels::UIKit;

void ReadmePanelController::Awake() {
    engine::Debug::Log("ReadmePanelController Init");
    OpenUnderMainPanel<ReadmePanel>(false);
    // Must come before AwakeButtons(), which copies the titles onto the buttons; in the other
    // order they would show the placeholders "0" to "5".
    AwakeDetails();
    AwakeButtons();
    UIKit::GetPanel<ReadmePanel>()->ButtonClose->onClick.AddListener(
        [] { UIKit::GetPanel<ReadmePanel>()->PanelDetail->gameObject().SetActive(false); });
}

void ReadmePanelController::Start() { engine::Debug::Log("ReadmePanelController Start"); }

void ReadmePanelController::AwakeDetails() {
    const platform::settings::Settings& settings = platform::settings::Current();
    // Both tables are in the same order: index 3, "排行", goes with the text about the 20 and 30
    // people limits. A topic moved in one has to move in the other.
    ReadmeTitle = {"领土", "离线", "扩建", "排行", "效率", "交流群"};
    ReadmeDetail = {
        "领土的获取：\n1、下线后每10秒获取1领土\n2、每天中午12点后登录领取\n3、每次游戏版本更新时赠送\n4、后期主要靠造"
        "陆设备获取\n\n"
        "领土的作用：\n所有住房、建筑、设备都会占用领土，扩建时消耗空余的领土",
        "离线与离线时间：\n\n离线时获取离线时间及少量领土（无后台）\n离线时间用于加速生产资源\n实际得到的离线时间受强化"
        "加成\n"
        "每次离线时间上限为20万秒（加成后）",
        "扩建与自动扩建：\n\n建筑每次扩建增加当前容量3%"
        "的空间\n领土少于2万时关闭一级建筑的自动扩建\n领土少于1万时关闭二级建筑的自动扩建",
        "20人口开启排行榜，数据异常者不上榜\n\n30人口开启云存档，上传或读取后有1小时的冷却\n",
        "生产效率公式：\n\n1、工具衣物加成：跟随强化数值，手动开启生效，建议强化5级以上开启\n"
        "2、休息室加成：1-100每级+1%，101-200每级+2%，201-300每级+3%，类推\n"
        "3、设备效率加成：1-100每台+1%，101-200每台+0.5%，201-300每台+0.33%，类推\n\n最终生产效率：以上所有系数相乘\n",
        settings.RemakeGameName() + "：" + settings.RemakeCommunityGroup() + "\n\n",
    };
}

void ReadmePanelController::AwakeButtons() {
    ReadmeButtons.assign(ReadmeTitle.size(), nullptr);
    ReadmePanel* view = UIKit::GetPanel<ReadmePanel>();
    for (std::size_t i = 0; i < ReadmeTitle.size(); ++i) {
        // The handler captures just the index, by value, since the loop variable is gone by the
        // time of a press. ReadmeDetail is static, so no controller pointer is needed, and the
        // view is fetched anew.
        ReadmeButtons[i] =
            foundation::Pallurmono::CreatBtn("BuildButtons[" + std::to_string(i) + "]", ReadmeTitle[i],
                                             &view->PanelButton->gameObject(), "Prefabs/1EX/ReadmeButton", [i] {
                                                 ReadmePanel* v = UIKit::GetPanel<ReadmePanel>();
                                                 v->PanelDetail->gameObject().SetActive(true);
                                                 v->ReadmeText->SetText(ReadmeDetail[i]);
                                             });
    }
}

}  // namespace Tindrel1EX
