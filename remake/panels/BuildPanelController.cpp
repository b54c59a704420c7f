/*
 * Drives the building rows of the selected tier: clicks become commands, and the save is turned
 * back into captions, texts and button visibility. Start sets up the subscriptions and calls
 * ButtonsInit, which finds the controls that later redraws use without a null check. Row handlers
 * do not draw; they raise the static counter GameModel::mClickTime, and LateUpdate works through
 * it and mBuildTimer and clears them. BuildIndex(tier, row) translates a row to a building, so one
 * set of six rows serves four tiers.
 */
#include "remake/panels/BuildPanelController.h"

#include <string>

#include "engine/Debug.h"
#include "platform/format/Format.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/BuildExCommands.h"
#include "remake/core/BuildStaffCommands.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/NumToString.h"
#include "remake/core/TimeSystem.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::format::Format;

namespace {

std::string RowPath(int r, const std::string& child) { return "DownPanel/Panel" + std::to_string(r) + "/" + child; }

// Producer formats; the extra words name the stocks the building consumes.
const char* ProducerFormat(int k) {
    // k is the building's index across tiers, not its row. The formats share one argument order
    // (name, level, workers, resource, stock, cap), so a new case may change the fixed words but
    // not what a number refers to.
    switch (k) {
        case 9: return "{0} Lv{1}：{2}人 减铁矿\n{3}：{4:0}/{5:0}";
        case 10: return "{0} Lv{1}：{2}人 减皮革\n{3}：{4:0}/{5:0}";
        case 14: return "{0} Lv{1}：{2}人 减铁矿,煤炭\n{3}：{4:0}/{5:0}";
        case 15: return "{0} Lv{1}：{2}人 减煤炭\n{3}：{4:0}/{5:0}";
        case 16: return "{0} Lv{1}:{2}人-石头铁锭电力\n{3}：{4:0}/{5:0}";
        case 20: return "{0} Lv{1}：{2}人 减铁锭,电力\n{3}：{4:0}/{5:0}";
        case 21: return "{0} Lv{1}：{2}人 减零件,电力\n{3}：{4:0}/{5:0}";
        case 23: return "{0} Lv{1}：{2}人 减石油,电力\n{3}：{4:0}/{5:0}";
        default: return "{0} Lv{1}：{2}人\n{3}：{4:0}/{5:0}";
    }
}

// Returns the live entry in the save, not a copy; an index past the list throws.
BuildItem& Build(int k) { return MySave::Instance->Builds.at(static_cast<std::size_t>(k)); }

// A locked row's or a population row's text; empty for an unlocked producer.
std::string LockedOrPopulationText(const MySave& save, int k) {
    const BuildItem& b = save.Builds.at(static_cast<std::size_t>(k));
    // Tested before the type, so a locked population building also shows as locked.
    if (b.Level == 0) return Format("{0}：未解锁", b.Name);
    // The empty text marks an unlocked producer for both callers. The other results contain fixed
    // characters, so they cannot be mistaken for it.
    if (b.Type != 0) return {};
    // Building 0 alone gets the bracketed number, what VillagerCome still lacks to its maximum: a
    // MaxCount of 30 and a CurrentCount of 12 give 18. Widening the first operand makes the
    // subtraction 64-bit.
    if (k == 0)
        return Format("{0}：{1}/{2}人\n{3}：空闲{4}人【{5}】", b.Name, b.Amount, b.Max, b.ResName, b.Worker,
                      std::int64_t{save.VillagerCome.MaxCount} - save.VillagerCome.CurrentCount);
    return Format("{0}：{1}/{2}人\n{3}：空闲{4}人", b.Name, b.Amount, b.Max, b.ResName, b.Worker);
}

}  // namespace

std::string BuildPanelController::RowText(const MySave& save, int k) {
    if (std::string text = LockedOrPopulationText(save, k); !text.empty()) return text;
    const BuildItem& b = save.Builds.at(static_cast<std::size_t>(k));
    // Stock and cap go in as number texts, so the ":0" of the format does not apply to them.
    return Format(ProducerFormat(k), b.Name, b.Level, b.Worker, b.ResName, NumToString::PrintNumber(b.Amount),
                  NumToString::PrintNumber(b.Max));
}

void BuildPanelController::Awake() {
    engine::Debug::Log("BuildPanelController Init");
    OpenUnderMainPanel<BuildPanel>(true);
}

void BuildPanelController::Start() {
    engine::Debug::Log("BuildPanelController Start");
    BuildPanel* view = platform::panels::UIKit::GetPanel<BuildPanel>();
    for (int t = 0; t < 4; ++t)
        view->mLeftToggles[static_cast<std::size_t>(t)]->onValueChanged.AddListener(
            [this, t](bool isOn) { ToggleChanged(isOn, t); });
    // Registering with the initial value raises mBuildTimer at once, so the first LateUpdate
    // writes the texts without waiting for an hour to pass.
    GetSystem<ITimeSystem>()
        .Hour.RegisterWithInitValue([](int) { mBuildTimer += 1; })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    GetModel<IGameModel>()
        .LeftTogNum.Register([](int) { GameModel::mClickTime += 1; })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
    ButtonsInit();
}

void BuildPanelController::LateUpdate() {
    // This test has to come before the button stage to keep the two apart. With mClickTime at 2
    // and mBuildTimer at 0, this call redraws the buttons once and leaves 0 and 1; the next call
    // writes the texts.
    if (mBuildTimer > 0) {
        PrintBuildTextbyID(GetModel<IGameModel>().LeftTogNum.Value());
        mBuildTimer = 0;
    }
    if (GameModel::mClickTime > 0) {
        ButtonShow();
        mBuildTimer += 1;
        GameModel::mClickTime = 0;
    }
}

void BuildPanelController::ToggleChanged(bool isOn, int rank) {
    // The tier being left reports too, with isOn false; acting on that could put the selection
    // back on the old tier.
    if (isOn) GetModel<IGameModel>().LeftTogNum.SetValue(rank);
}

void BuildPanelController::ButtonsInit() {
    const engine::GameObject& root = platform::panels::UIKit::GetPanel<BuildPanel>()->gameObject();
    for (int r = 0; r < kRowsPerTier; ++r) {
        const auto i = static_cast<std::size_t>(r);
        SubButton[i] = &FindControl<engine::ui::Button>(root, RowPath(r, "Button-"));
        AddButton[i] = &FindControl<engine::ui::Button>(root, RowPath(r, "Button+"));
        ExButton[i] = &FindControl<engine::ui::Button>(root, RowPath(r, "ButtonEx"));
        RowTexts[i] = &FindControl<engine::ui::Text>(root, RowPath(r, "Text" + std::to_string(r)));
    }
    const int tier = GetModel<IGameModel>().LeftTogNum.Value();
    for (int r = 0; r < kRowsPerTier; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The row is captured by value because the loop variable is gone when the click comes. The
        // tier is not captured, since it may have changed by then.
        ExButton[i]->onClick.AddListener([this, r] {
            GameModel::mClickTime += 1;
            SendCommand(BuildExCommand(r));
        });
        // Level 0 means locked: the expand button then serves to unlock, and the two worker
        // buttons are hidden.
        const bool unlocked = Build(BuildIndex(tier, r)).Level != 0;
        CaptionOf(*ExButton[i]).SetText(unlocked ? "扩建" : "解锁");
        SetShown(*AddButton[i], unlocked);
        SetShown(*SubButton[i], unlocked);
    }
    for (int r = 0; r < kRowsPerTier; ++r) {
        SubButton[static_cast<std::size_t>(r)]->onClick.AddListener([this, r] {
            GameModel::mClickTime += 1;
            SendCommand(BuildSubCommand(r));
        });
    }
    SetShown(*SubButton[0], false);
    for (int r = 0; r < kRowsPerTier; ++r) {
        AddButton[static_cast<std::size_t>(r)]->onClick.AddListener([this, r] {
            GameModel::mClickTime += 1;
            SendCommand(BuildAddCommand(r));
        });
    }
    if (tier == 0) SetShown(*AddButton[0], false);
    platform::panels::UIKit::GetPanel<BuildPanel>()->ButtonAddNum->onClick.AddListener([this] { ChangeAddNum(); });
}

// Repeats the caption and visibility work of ButtonsInit without attaching handlers. Calling
// ButtonsInit for a redraw would add a second set of listeners, and one click would send its
// command twice.
void BuildPanelController::ButtonShow() {
    const int tier = GetModel<IGameModel>().LeftTogNum.Value();
    for (int r = 0; r < kRowsPerTier; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool unlocked = Build(BuildIndex(tier, r)).Level != 0;
        CaptionOf(*ExButton[i]).SetText(unlocked ? "扩建" : "解锁");
        SetShown(*AddButton[i], unlocked);
        SetShown(*SubButton[i], unlocked);
    }
    // The drifters' hut has no tier below to promote from or demote to.
    if (tier == 0) {
        SetShown(*AddButton[0], false);
        SetShown(*SubButton[0], false);
    }
}

void BuildPanelController::PrintBuildTextbyID(int rank) {
    for (int r = 0; r < kRowsPerTier; ++r) {
        mText = RowTexts[static_cast<std::size_t>(r)];
        mText->SetText(RowText(*MySave::Instance, BuildIndex(rank, r)));
    }
}

void BuildPanelController::PrintBuildText(int rank) {
    const MySave& save = *MySave::Instance;
    for (int r = 0; r < kRowsPerTier; ++r) {
        const int k = BuildIndex(rank, r);
        std::string text = LockedOrPopulationText(save, k);
        if (text.empty()) {
            const BuildItem& b = Build(k);
            // Amount and Max go in as numbers here, so the ":0" does apply and drops the decimals.
            text = Format("{0} Lv{1}：{2}人\n{3}：{4:0}/{5:0}", b.Name, b.Level, b.Worker, b.ResName, b.Amount, b.Max);
        }
        mText = RowTexts[static_cast<std::size_t>(r)];
        mText->SetText(text);
    }
}

void BuildPanelController::ChangeAddNum() {
    const double drifters = Build(0).Amount;
    struct Step {
        int from;
        double gate;
        int to;
        const char* word;
    };
    // Each gate is five times the step it opens. From 10, 600 drifters lead to 100, while 400 miss
    // the gate of 500 and lead back to 1; 10000 has no entry, so it also returns to 1.
    static constexpr Step kSteps[] = {
        {1, 50, 10, "十人"}, {10, 500, 100, "百人"}, {100, 5000, 1000, "千人"}, {1000, 50000, 10000, "万人"}};
    const char* word = "1人";
    int next = 1;
    // AddNum stays unchanged during the loop and the from values differ, so at most one entry
    // matches and a click cannot skip a step.
    for (const Step& s : kSteps) {
        if (GameModel::AddNum == s.from && drifters >= s.gate) {
            next = s.to;
            word = s.word;
        }
    }
    GameModel::AddNum = next;
    // Starts at 1 because row 0, the population building, keeps its own captions.
    for (int r = 1; r < kRowsPerTier; ++r) {
        const auto i = static_cast<std::size_t>(r);
        CaptionOf(*SubButton[i]).SetText(std::string("减") + word);
        CaptionOf(*AddButton[i]).SetText(std::string("加") + word);
    }
}

}  // namespace Tindrel1EX
