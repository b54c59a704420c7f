// The settings page's ranking window and cloud slot window.
#include <array>
#include <string>

#include "engine/Clock.h"
#include "engine/ui/RectTransform.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/ShownName.h"
#include "remake/core/GameController.h"
#include "remake/core/NumToString.h"
#include "remake/panels/PanelViews.h"
#include "remake/panels/SetPanelController.h"

namespace Tindrel1EX {

using platform::cloud::CloudError;
using platform::cloud::CloudObject;
using platform::panels::UIKit;

namespace {

// What the ranking's name column holds on one line, in ems: a longer name would wrap and push
// the rows below out of line with the other columns.
float NameColumnEms(const engine::ui::Text& column) {
    const auto* rect = column.GetComponent<engine::ui::RectTransform>();
    const float ems = rect && column.fontSize > 0 ? rect->rect().width / static_cast<float>(column.fontSize) : 0;
    return ems > 1 ? ems : platform::cloud::kShownNameEms;
}

// A cell of the ranking: the value's text, empty when the row lacks it or it does not convert.
std::string Cell(const CloudObject& row, const std::string& key) {
    try {
        return row.Get<std::string>(key);
    } catch (const CloudError&) {
        return "";
    }
}

std::string AreaCell(const CloudObject& row) {
    try {
        return NumToString::PrintNumber(row.Get<double>("TotalArea"));
    } catch (const CloudError&) {
        return "";
    }
}

void SetShown(const Ref<engine::ui::Button>& button, bool shown) { button->gameObject().SetActive(shown); }

// Shown slot: its summary, upload and download; a slot never uploaded: "空" and upload only.
void ShowSlot(const SetPanel& view, int num) {
    const auto& record = GameController::LCData0;
    const std::string detailKey = "Cloud" + std::to_string(num) + "Detail";
    const bool filled = record && record->Has(detailKey);
    engine::ui::Text& detail = num == 1 ? *view.DetailText1 : *view.DetailText2;
    detail.SetText(filled ? record->Get<std::string>(detailKey) : "空");
    // Without the player's record there is nothing to upload into or download from.
    SetShown(num == 1 ? view.SaveCloudButton1 : view.SaveCloudButton2, record.has_value());
    SetShown(num == 1 ? view.LoadCloudButton1 : view.LoadCloudButton2, filled);
}

// The last upload or download was less than 60 minutes ago (a record without one: long ago).
bool SlotsResting() {
    const auto& record = GameController::LCData0;
    if (!record || !record->Has("CloudTime")) return false;
    try {
        const engine::TimeSpan since = engine::Clock::Current().Now() - record->Get<engine::DateTime>("CloudTime");
        return since < engine::TimeSpan::FromSeconds(60 * 60);
    } catch (const CloudError&) {
        return false;
    }
}

void HideSlotButtons(const SetPanel& view) {
    for (const auto* button :
         {&view.SaveCloudButton1, &view.LoadCloudButton1, &view.SaveCloudButton2, &view.LoadCloudButton2})
        SetShown(*button, false);
}

}  // namespace

void SetPanelController::BindCloudButtons() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    view->CloudButton->onClick.AddListener([this] { CloudButtonClicked(); });
    view->LoadCloudButton1->onClick.AddListener([] { GameController::LoadCloud(1).Forget(); });
    view->LoadCloudButton2->onClick.AddListener([] { GameController::LoadCloud(2).Forget(); });
    view->SaveCloudButton1->onClick.AddListener([this] { UploadClicked(1); });
    view->SaveCloudButton2->onClick.AddListener([this] { UploadClicked(2); });
    view->LinkButton->onClick.AddListener([this] { RankingButtonClicked(); });
}

void SetPanelController::RankingButtonClicked() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    view->Cloud->gameObject().SetActive(false);
    if (view->LinkText->gameObject().activeSelf()) {
        view->LinkText->gameObject().SetActive(false);
        return;
    }
    GameController::Getresult1().Forget();
    Invoke("LinkButton", 0.5f);
}

void SetPanelController::LinkButton() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    view->LinkText->gameObject().SetActive(true);
    FillRanking(*view);
}

void SetPanelController::RankingArrived() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    // A window closed before the answer stays closed; the next opening shows the rows.
    if (view && view->LinkText && view->LinkText->gameObject().activeSelf()) FillRanking(*view);
}

void SetPanelController::FillRanking(SetPanel& view) {
    std::array<std::string, 7> columns;
    int rank = 1;
    const float nameEms = NameColumnEms(*view.Text1);
    for (const CloudObject& row : GameController::result1) {
        columns[0] += std::to_string(rank++) + "\n";
        columns[1] += platform::cloud::ShownName(Cell(row, "UserName"), nameEms) + "\n";
        columns[2] += Cell(row, "Population") + "\n";
        columns[3] += AreaCell(row) + "\n";
        columns[4] += Cell(row, "LinkTimes") + "\n";
        columns[5] += Cell(row, "Days") + "\n";
        columns[6] += Cell(row, "Version") + "\n";
    }
    const std::array<const Ref<engine::ui::Text>*, 7> texts{&view.Text0, &view.Text1, &view.Text2, &view.Text3,
                                                            &view.Text4, &view.Text5, &view.Text6};
    for (std::size_t i = 0; i < texts.size(); ++i) (*texts[i])->SetText(columns[i]);
}

void SetPanelController::CloudButtonClicked() {
    SetPanel* view = UIKit::GetPanel<SetPanel>();
    view->LinkText->gameObject().SetActive(false);
    engine::GameObject& window = view->Cloud->gameObject();
    if (!window.activeSelf()) {
        window.SetActive(true);
        ShowSlot(*view, 1);
        ShowSlot(*view, 2);
    } else {
        window.SetActive(false);
    }
    if (SlotsResting()) HideSlotButtons(*view);
}

void SetPanelController::UploadClicked(int num) {
    GameController::SaveCloud(num).Forget();
    HideSlotButtons(*UIKit::GetPanel<SetPanel>());
}

}  // namespace Tindrel1EX
