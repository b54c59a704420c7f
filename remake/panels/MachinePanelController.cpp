/*
 * Shows the devices held in the save and turns clicks on their rows into device commands. Start
 * runs ButtonsInit before the first PrintMachineText, because the text writer uses the label
 * pointers found there. Device i of the save, row i of the view and index i of the control arrays
 * belong together. RowText builds a row's text from its arguments alone, and PrintMachineText
 * supplies it with the current save and efficiency.
 */
#include "remake/panels/MachinePanelController.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "platform/format/Format.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/GameModel.h"
#include "remake/core/MachineCommands.h"
#include "remake/core/MySave.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::format::Format;
using platform::panels::UIKit;

void MachinePanelController::Awake() {
    engine::Debug::Log("MachinePanelController Init");
    OpenUnderMainPanel<MachinePanel>(false);
}

void MachinePanelController::Start() {
    engine::Debug::Log("MachinePanelController Start");
    ButtonsInit();
    PrintMachineText();
}

void MachinePanelController::FixedUpdate() {
    // Counts calls, not measured time: at 0.02 a call it passes 1 after about 50. It also grows
    // while the tab is off, so after a longer absence the first step with the tab on redraws at
    // once.
    Timer += 0.02f;
    if (UIKit::GetPanel<MiddlePanel>()->MiddleToggle1->isOn() && Timer > 1) {
        PrintMachineText();
        Timer = 0;
    }
}

void MachinePanelController::ButtonsInit() {
    const engine::GameObject& root = UIKit::GetPanel<MachinePanel>()->gameObject();
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        engine::GameObject* row = root.FindChild("DownPanel/Panel" + std::to_string(k));
        // Stops at startup with the row's number; without this the next lines would use a null
        // row.
        if (!row) throw std::runtime_error("no device row " + std::to_string(k) + " in MachinePanel");
        MachinePanels[i] = row;
        row->SetActive(false);
        SubButton[i] = &FindControl<engine::ui::Button>(*row, "Button-");
        AddButton[i] = &FindControl<engine::ui::Button>(*row, "Button+");
        ExButton[i] = &FindControl<engine::ui::Button>(*row, "ButtonEx");
        RowTexts[i] = &FindControl<engine::ui::Text>(*row, "Text");
    }
    const auto& machines = MySave::Instance->Machines;
    // The loop above hid the rows, so those past the end of the save's list stay hidden and get no
    // handlers.
    for (std::size_t i = 0; i < machines.size() && i < MachinePanels.size(); ++i) {
        const int d = static_cast<int>(i);
        MachinePanels[i]->SetActive(true);
        ExButton[i]->onClick.AddListener([this, d] {
            SendCommand(MachineExCommand(d));
            PrintMachineText();
        });
        CaptionOf(*ExButton[i]).SetText("建造");
        const bool built = machines[i].Level != 0;
        AddButton[i]->gameObject().SetActive(built);
        SubButton[i]->gameObject().SetActive(built);
        SubButton[i]->onClick.AddListener([this, d] {
            SendCommand(MachineSubCommand(d));
            PrintMachineText();
        });
        AddButton[i]->onClick.AddListener([this, d] {
            SendCommand(MachineAddCommand(d));
            PrintMachineText();
        });
    }
}

std::string MachinePanelController::RowText(const MySave& save, int i, double efficiency) {
    const MachineItem& m = save.Machines.at(static_cast<std::size_t>(i));
    // The return type is spelled out so that the name comes back as a reference into the save; a
    // plain auto return would copy the string.
    const auto resourceOf = [&save](int b) -> const std::string& {
        return save.Builds.at(static_cast<std::size_t>(b)).ResName;
    };
    const std::string& people = resourceOf(HouseIndex(m.Rank));
    if (m.Level == 0) return Format("{0}：未解锁", m.Name);
    if (i == 3)
        return Format("{0}：获得{1}\n{2}：{3}/{4}人 消耗零件,燃料", m.Name, resourceOf(m.ResID), people, m.Worker,
                      m.WorkerMax);
    if (i == 1 || i == 2)
        return Format("{0}：获得{1}\n{2}：{3}/{4}人 消耗零件,电力", m.Name, resourceOf(m.ResID), people, m.Worker,
                      m.WorkerMax);
    // With no workers there is no rate to show, so progress and daily gain are left out.
    if (m.Worker <= 0)
        return Format("{0}：获得领土\n{1}：{2}/{3}人 消耗零件,燃料", m.Name, people, m.Worker, m.WorkerMax);
    // Five workers on device 0 at an efficiency of 1.2 give 5 * 0.1 * 1.2 = 0.6 a day.
    const double rate = save.Machines.at(0).Worker * 0.1 * efficiency;
    return Format("{0}：获得领土{1:0}+{2:0.##}/d\n{3}：{4}/{5}人 消耗零件,燃料", m.Name, save.AddingArea, rate, people,
                  m.Worker, m.WorkerMax);
}

void MachinePanelController::PrintMachineText() {
    const MySave& save = *MySave::Instance;
    for (std::size_t i = 0; i < save.Machines.size() && i < MachinePanels.size(); ++i) {
        mText = RowTexts[i];
        mText->SetText(RowText(save, static_cast<int>(i), GameModel::xiaolv));
    }
}

}  // namespace Tindrel1EX
