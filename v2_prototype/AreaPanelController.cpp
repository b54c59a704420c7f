/*
 * Builds the map browser as three levels of buttons, each made anew from V2Save::Instance when it
 * is asked for. ShowRegionButtonEvent leads to the region buttons, a press on one of them to the
 * plot buttons in the same container, and a press on a plot to the detail buttons in a second
 * container. Awake has to open V2AreaPanel before any level is built, and the save has to be in
 * place by then.
 */
#include "v2_prototype/AreaPanelController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphics.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Format.h"
#include "platform/panels/UIKit.h"
#include "v2_prototype/ButtonParts.h"
#include "v2_prototype/Events.h"
#include "v2_prototype/PanelViews.h"
#include "v2_prototype/V2Save.h"

namespace TindrelV2 {

using foundation::Pallurmono;
using platform::format::Format;
using platform::panels::UIKit;

namespace {

constexpr const char* kSliderButton = "Prefabs/V2/SliderButton";
constexpr const char* kMidButton = "Prefabs/V2/MidButton";
constexpr const char* kBuildButton = "Prefabs/V2/BuildButton";

V2AreaPanel& MapPanel() {
    V2AreaPanel* panel = UIKit::GetPanel<V2AreaPanel>();
    if (!panel) throw std::runtime_error("V2AreaPanel is not open");
    return *panel;
}

// The location line is optional: without an open top panel the text is dropped, whereas a missing
// map panel throws in MapPanel.
void SetDownText(const std::string& text) {
    if (V2TopPanel* top = UIKit::GetPanel<V2TopPanel>()) top->DownText->SetText(text);
}

// An absent name reads as empty text. The result refers either to the static or into the caller's
// optional, so it must not outlive that optional.
const std::string& NameText(const std::optional<std::string>& name) {
    static const std::string none;
    return name ? *name : none;
}

}  // namespace

void AreaPanelController::Awake() {
    engine::Debug::Log("AreaPanelController Awake");
    UIKit::OpenPanel<V2AreaPanel>();
    SetUIPosition(V2AreaPanel::Name, "MainPanel");
    // Opened here so that later lookups find the panel, but kept out of sight until something
    // shows it.
    UIKit::HidePanel<V2AreaPanel>();
}

void AreaPanelController::Start() {
    engine::Debug::Log("AreaPanelController Start");
    // The handler holds a Ref and tests it, and the registration ends with the game object, so an
    // event never reaches a controller that is gone.
    RegisterEvent<ShowRegionButtonEvent>([self = engine::Ref<AreaPanelController>(this)] {
        if (self) self->ShowRegionButtons();
    }).UnRegisterWhenGameObjectDestroyed(gameObject());
}

void AreaPanelController::DestroyChild() {
    for (engine::GameObject* child : MapPanel().AreaPanel->gameObject().children()) {
        // Destruction is carried out with the frame, so an old button can still stand beside its
        // successors for a moment; without its listeners a press on it does nothing.
        if (auto* button = child->GetComponent<engine::ui::Button>()) button->onClick.RemoveAllListeners();
        engine::Destroy(child);
    }
}

void AreaPanelController::ShowRegionButtons() {
    DestroyChild();
    V2AreaPanel& panel = MapPanel();
    panel.Show();
    const auto& world = V2Save::Instance->区域列表;
    AreaButtons.clear();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // Captured by value, since the handler runs long after the loop has ended.
        const int r = static_cast<int>(i);
        engine::ui::Button* button =
            Pallurmono::CreatBtn(regions[i], regions[i], &panel.AreaPanel->gameObject(), kSliderButton,
                                 [self = engine::Ref<AreaPanelController>(this), r] {
                                     if (self) self->ShowAreaButtons(r);
                                 });
        AreaButtons.emplace_back(button);
        ButtonChild(*button, "Slider").SetActive(true);
        // A world with fewer regions shows the caption alone.
        const std::string label = i < world.size() ? Format("{0}{1}", regions[i], world[i].Size) : regions[i];
        // Replaces the plain caption given at creation: a region of Size 5 at index 0 reads "村庄5".
        ButtonLabel(*button).SetText(label);
    }
}

void AreaPanelController::ShowAreaButtons(int r) {
    DestroyChild();
    V2AreaPanel& panel = MapPanel();
    panel.Show();
    // Any other region leaves the location line as it was.
    if (r == 0) SetDownText("[地图]-[村庄]");
    else if (r == 1) SetDownText("[地图]-[郊外]");

    const V2Save& save = *V2Save::Instance;
    // Pointers into the save's list, good for this call only; the click handlers below therefore
    // copy what they need.
    std::vector<const 地块*> plots;
    for (const 地块& plot : save.地块列表)
        if (plot.Region == r) plots.push_back(&plot);

    // The region's name as the world has it, or the caption when the world lacks the region.
    std::string regionName;
    // An entry without a name gives an empty text here, not the caption; the caption stands in
    // only when the entry itself is absent.
    if (r >= 0 && static_cast<std::size_t>(r) < save.区域列表.size()) regionName = NameText(save.区域列表[r].Name);
    else if (r >= 0 && static_cast<std::size_t>(r) < regions.size()) regionName = regions[r];

    AreaButtons.clear();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        const 地块& plot = *plots[i];
        const std::string location = Format("[地图]-[{0}]-[{1}]", regionName, NameText(plot.Name));
        // A plot with Size 3, Amount 2 and Max 10 shows its name followed by "[3]", then "2/10" on
        // the second line.
        engine::ui::Button* button =
            Pallurmono::CreatBtn("AreaButtons[" + std::to_string(i) + "]",
                                 Format("{0}[{1}]\n{2}/{3}", NameText(plot.Name), plot.Size, plot.Amount, plot.Max),
                                 &panel.AreaPanel->gameObject(), kMidButton,
                                 [self = engine::Ref<AreaPanelController>(this), location, kind = plot.ID] {
                                     if (!self) return;
                                     // The panel is looked up at the press rather than captured,
                                     // so the handler copes with one that has closed since.
                                     if (V2AreaPanel* p = UIKit::GetPanel<V2AreaPanel>())
                                         p->DetailPanel->gameObject().SetActive(false);
                                     SetDownText(location);
                                     // The plot's ID serves as the kind, so plots that share an ID
                                     // open the same details.
                                     self->ShowDetailButtons(kind);
                                 });
        AreaButtons.emplace_back(button);
    }
}

void AreaPanelController::ShowDetailButtons(int k) {
    engine::GameObject& container = MapPanel().DetailPanel->gameObject();
    container.SetActive(true);
    // No listeners are taken off here because the detail buttons are made with an empty action.
    for (engine::GameObject* child : container.children()) engine::Destroy(child);

    const V2Save& save = *V2Save::Instance;
    auto detail = [&](std::size_t i, const std::string& label) {
        return engine::Ref<engine::ui::Button>(
            Pallurmono::CreatBtn("DetailButtons[" + std::to_string(i) + "]", label, &container, kBuildButton, [] {}));
    };
    // A kind other than 0 or 1 leaves the container active but empty.
    if (k == 0) {
        DetailButtons.clear();
        for (const 仓库& store : save.仓库列表) {
            // Area is matched against the kind, not against the pressed plot. The index comes from
            // the list's size, so skipped entries leave no gap: Areas 0, 1, 0 give
            // DetailButtons[0] and DetailButtons[1].
            if (store.Area != 0) continue;
            DetailButtons.push_back(
                detail(DetailButtons.size(),
                       Format("{0}*{1}\n{2}/{3}", store.Size, NameText(store.Name), store.Amount, store.AmountMax)));
        }
    } else if (k == 1) {
        DetailButtons.clear();
        for (const 建筑& building : save.建筑列表) {
            if (building.Area != 1) continue;
            DetailButtons.push_back(
                detail(DetailButtons.size(), Format("{0}:{1}", NameText(building.Name), building.Size)));
        }
    }
}

}  // namespace TindrelV2
