#pragma once
// The settings page: five option switches kept in the preference store, one automatic-expansion
// switch per building kept in the save, the save button and the exit button.
//
// - Every switch is set from what is stored before its handler is attached, so restoring runs no
//   handler. A first start stores 0 under each option key; a stored value other than 0 counts as
//   on and is written back as 1.
// - The tools and clothing bonus (T0) only turns on with more than 10 tools and 10 clothing;
//   otherwise the switch goes back off, silently.
// - Saving, by the save button or on exit, needs both integrity flags; exit then quits at once.
// - The ranking button opens or closes the ranking window; the rows are asked for once a run and
//   the window is filled by LinkButton, called by name half a second after the press, and again
//   when the answer arrives while it is open (a slow store would leave it empty otherwise). Every
//   cell is plain text (other players write the names), a value that does not convert an empty
//   line.
// - The cloud button opens or closes the two slots of the player's record; an upload hides the four
//   slot buttons at once, and they stay hidden for 60 minutes after the record's "CloudTime".

#include <string>

#include "engine/ui/Controls.h"
#include "remake/panels/UIController.h"

namespace Tindrel1EX {

class SetPanel;

class SetPanelController : public UIController {
public:
    // For i = 0 to 23: toggle "T" + i under the view's AutoPanel := building i's AutoLevel (each
    // change reaches the toggle's listeners). Nothing happens while the view is not open.
    static void StopBuildEX();

    void Awake() override;
    void Start() override;

    static void LoadToggle(engine::ui::Toggle& toggle, const std::string& key, bool& flag);
    static void ToggleUpdate(bool isOn, bool& flag, const std::string& key);
    static void ToggleT0Update(bool isOn);

    void Save();
    void Exit();

    // The ranking window shown and filled from GameController::result1 (run by name "LinkButton").
    void LinkButton();
    // The ranking query answered: the window is filled again if it is shown.
    static void RankingArrived();
    // Click handlers of the ranking button, the cloud button and the upload buttons (num 1 or 2).
    void RankingButtonClicked();
    void CloudButtonClicked();
    void UploadClicked(int num);

private:
    void BindCloudButtons();
    static void FillRanking(SetPanel& view);
};

}  // namespace Tindrel1EX
