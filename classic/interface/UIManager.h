#pragma once
// The classic chapter's whole interface: finds its controls under "Canvas1", binds every tab,
// item and button, and redraws the status line, the resource board, every page label and the
// detail line when the classic events fire. It keeps no game state: everything it shows is read
// from SingleSave::Instance (and Main's rate table) at the moment it draws, and every player
// action is a navigation step here or one of the four button commands.
//
// Rules:
// - Created by the classic bootstrap after Main and MSGManager, so the save record exists when
//   the creation step reads the lengths of the lock arrays; its first-frame step runs after
//   Main's (the engine starts behaviours in the order they were added).
// - The item lists of the building pages, the unlock, upgrade and device lists and the army page
//   are made once, with the length of their lock array at creation; when the scene holds fewer
//   items than the array has entries, the list holds the items the scene has, and every pass over
//   a list stops at the shorter of the list and the array.
// - The six handlers are registered in the creation step and removed in the destruction step, so
//   entering the scene again leaves one handler of one interface on each event.
// - A toggle's step runs on every change of the toggle, on and off alike; a command button
//   passes its fixed index and the selection held at the moment of the tap.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"

namespace tindrel1 {

class UIManager : public engine::Behaviour {
public:
    using Object = engine::GameObject*;
    using Toggle = engine::ui::Toggle*;
    using Button = engine::ui::Button*;

    int UpTextToggle = 1;   // resource board mode: 1 stocks and rates, 2 stores
    int ToggleNumber = -1;  // the tab or item chosen last; second argument of every command
    int unLockNum = 100;    // price unit of the costs shown; never changed

    Object root = nullptr;
    Object BoxTop = nullptr;
    Object TopText = nullptr;
    Object BoxUp = nullptr;
    Object UpText = nullptr;
    Object UpText1 = nullptr;
    Object BoxMiddle = nullptr;
    std::vector<Toggle> MiddleToggle;
    Object BoxDown = nullptr;
    Object Page10 = nullptr;
    std::vector<Toggle> Page10Toggle;
    Object Page100 = nullptr;
    std::vector<Toggle> Page100Toggle;
    std::vector<Object> Page100Text;
    Object Page110 = nullptr;
    std::vector<Toggle> Page110Toggle;
    std::vector<Object> Page110Text;
    Object Page120 = nullptr;
    std::vector<Toggle> Page120Toggle;
    std::vector<Object> Page120Text;
    Object Page130 = nullptr;
    std::vector<Toggle> Page130Toggle;
    std::vector<Object> Page130Text;
    Object Page20 = nullptr;
    std::vector<Toggle> Page20Toggle;
    Object Page200 = nullptr;
    std::vector<Object> Page200Text;
    std::vector<Button> Page200Button;
    Object Page210 = nullptr;
    std::vector<Toggle> Page210Toggle;
    std::vector<Object> Page210Text;
    Object Page220 = nullptr;
    std::vector<Toggle> Page220Toggle;
    std::vector<Object> Page220Text;
    Object Page300 = nullptr;
    Object Page400 = nullptr;
    std::vector<Object> Page400Item;
    std::vector<Object> Page400Text;
    std::vector<Button> Page400Button;
    Object Page500 = nullptr;
    Object Page500Button0 = nullptr;
    Object Page500Button1 = nullptr;
    Object Page500Button2 = nullptr;
    Object BoxBottom = nullptr;
    std::vector<Button> BottomButton;
    std::vector<Object> BottomText;
    Object DetailText = nullptr;
    Button DetailButton = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Save, then the title scene; a refused save is told and the next press leaves unsaved.
    void ReturnTitle();

    // Handlers of the classic events.
    void OnShowTopText();
    void OnShowBottomText();
    void OnUnLockEvent();
    void OnShowUpText();
    void OnSwitchUpText();
    void OnShowTextOnce();

    // Navigation steps, each called with the number fixed when its toggle was bound.
    void ToggleMiddle(int num);
    void TogglePage10(int num);
    void TogglePage100(int num);
    void TogglePage20(int num);
    void TogglePage200(int num);

    // Page writers of the full redraw; the detail line of the selection.
    void ShowPage100Text();
    void ShowPage110Text();
    void ShowPage120Text();
    void ShowPage130Text();
    void ShowPage200Text();
    void ShowPage210Text();
    void ShowPage220Text();
    void ShowPage400Text();
    void ShowDetailText();

    // The resource board's number padding (UTF-16 lengths; "万" counts one).
    // Pads s to lmax with two spaces per missing character; a text one or two characters too wide
    // loses its last four characters, is marked 万 and padded to one less. It is shortened once at
    // most, never when it has four characters or fewer or the width is below 2: a text that is
    // still too wide is returned as it stands.
    static std::string StringCalc(std::string s, int lmax);
    // Inserts two spaces after the sign (first character) per character below lentgh.
    static std::string StringInsert(std::string s, std::int64_t lentgh);
    // Real hours until a store is full at `speed` per game day; 0 when it never fills.
    static double FullTimeCalc(double amount, double max, double speed, double p);

private:
    void AwakeTop();
    void AwakeUp();
    void AwakeMiddle();
    void AwakeDown1();
    void AwakeDown2();
    void AwakeDown3();
    void AwakeDown4();
    void AwakeDown5();
    void AwakeBottom();

    using Step = void (UIManager::*)(int);
    // Binds a toggle's change to a navigation step with its fixed number.
    void BindToggle(Toggle toggle, Step step, int number);
    // A page of item toggles named items + i (i below the lock array's length, as far as the scene
    // has them), each with its child "Label": the page, all labels, then all toggles, bound to
    // `step` with first + i.
    void FindItemPage(const char* name, const std::string& items, std::size_t locks, Step step, int first, Object& page,
                      std::vector<Toggle>& toggles, std::vector<Object>& labels);
};

}  // namespace tindrel1
