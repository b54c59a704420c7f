/*
 * Builds the 24 resource items once and refreshes them from the model's building list. Awake must
 * open the view before CreatUpItems looks it up. Start stores the model pointer and then
 * subscribes to Hour, whose callback only raises mUpTimer; LateUpdate sees that and redraws, so
 * the pointer is set before the first redraw. The three arrays share the building's index.
 */
#include "remake/panels/UpPanelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "platform/format/Format.h"
#include "remake/core/BuildIndex.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/NumToString.h"
#include "remake/core/TimeSystem.h"
#include "remake/panels/PanelViews.h"

namespace Tindrel1EX {

using platform::format::Format;

void UpPanelController::Awake() {
    engine::Debug::Log("UpPanelController Init");
    OpenUnderMainPanel<UpPanel>(true);
    CreatUpItems();
}

void UpPanelController::CreatUpItems() {
    const auto source = engine::Resources::LoadTemplate("Prefabs/1EX/UpItem");
    UpPanel* view = platform::panels::UIKit::GetPanel<UpPanel>();
    for (int i = 0; i < 24; ++i) {
        engine::GameObject* parent = &(i <= 11 ? view->ResText : view->ResText2)->gameObject();
        engine::GameObject* item = engine::Instantiate(*source, parent);
        item->SetName("UpItem" + std::to_string(i));
        item->SetActive(false);
        const auto k = static_cast<std::size_t>(i);
        resItems[k] = item->GetComponent<engine::ui::Text>();
        // The item's name label sits on the template's root, while the bar and its text are
        // children; checking all three here lets the redraw use the pointers without a null test.
        if (!resItems[k]) throw std::runtime_error("Prefabs/1EX/UpItem has no text label on its root");
        resSliders[k] = &FindControl<engine::ui::Slider>(*item, "Slider");
        resTexts[k] = &FindControl<engine::ui::Text>(*item, "Slider/Text");
    }
}

void UpPanelController::Start() {
    engine::Debug::Log("UpPanelController Start");
    mGameModel = &GetModel<IGameModel>();
    GetSystem<ITimeSystem>()
        .Hour.RegisterWithInitValue([this](int) { mUpTimer += 1; })
        .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void UpPanelController::LateUpdate() {
    if (mUpTimer > 0) {
        PrintUpTextBySlider();
        mUpTimer = 0;
    }
}

std::string UpPanelController::ItemText(const BuildItem& b) {
    const std::string A = NumToString::PrintNumber(b.Amount);
    // ResResult is an hourly figure, so 0.5 is shown as 12 per day.
    const std::string R = NumToString::PrintSpeedNumber(b.ResResult * 24);
    // Rates between -0.001 and 0.001 count as standing still and fall through to the plain amount,
    // so rounding noise shows no rate.
    if (b.ResResult > 0.001) return Format(b.Amount < 0 ? "<color=#ff0000>{0}</color> {1}/d" : "{0} {1}/d", A, R);
    if (b.ResResult < -0.001)
        return Format(b.Amount < 0 ? "<color=#ff0000>{0} {1}</color>/d" : "{0} <color=#ff0000>{1}</color>/d", A, R);
    return A;
}

void UpPanelController::PrintUpTextBySlider() {
    const std::vector<BuildItem>& builds = *mGameModel->Builds.Value();
    for (std::size_t i = 0; i < builds.size() && i < 24; ++i) {
        if (IsHouse(static_cast<int>(i))) continue;
        const BuildItem& b = builds[i];
        if (b.Level < 1) continue;
        resItems[i]->gameObject().SetActive(true);
        resItems[i]->SetText(b.ResName);
        resSliders[i]->SetMaxValue(static_cast<float>(b.Max));
        // A negative stock shows as an empty bar; its real value still appears in the text beside
        // it.
        resSliders[i]->SetValue(std::max(0.0f, static_cast<float>(b.Amount)));
        resTexts[i]->SetText(ItemText(b));
    }
}

}  // namespace Tindrel1EX
