// The interface manager's control tree, bindings, handler registration, first frame and the
// settings page.
#include "classic/interface/UIManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "classic/interface/RulesAccess.h"
#include "classic/interface/Widgets.h"
#include "engine/Scene.h"

namespace tindrel1 {

namespace {

using engine::GameObject;
using widgets::Show;

// Throws instead of returning null, so the binding code can use each result unchecked, and the
// message gives the full path of what is absent.
GameObject* Child(GameObject* under, const std::string& path) {
    GameObject* o = under->FindChild(path);
    if (!o) throw std::runtime_error("The classic scene has no object " + under->GetPath() + "/" + path);
    return o;
}

template <class T>
T* ControlAt(GameObject* under, const std::string& path) {
    // A missing object already throws inside Child; the check below covers an object that exists
    // without a component of type T.
    T* c = Child(under, path)->GetComponent<T>();
    if (!c)
        throw std::runtime_error("The classic scene's object " + under->GetPath() + "/" + path + " lacks its control");
    return c;
}

// How many of the items prefix0, prefix1, ... below `wanted` the scene holds, counting until the
// first one missing: a save whose lock array is longer than the scene's page gets the scene's.
std::size_t ItemCount(GameObject* under, const std::string& prefix, std::size_t wanted) {
    // Numbering must have no gaps: with items 0, 1 and 3 present the count is 2, and item 3 is
    // never bound.
    std::size_t n = 0;
    while (n < wanted && under->FindChild(prefix + std::to_string(n))) ++n;
    return n;
}

// Indexed("Toggle", 3, "/Label") gives "Toggle3/Label".
std::string Indexed(const std::string& prefix, std::size_t i, const std::string& suffix = {}) {
    return prefix + std::to_string(i) + suffix;
}

}  // namespace

// Fixes the selection number at binding time. The listener holds a plain pointer to this manager,
// so the toggle must not fire after the manager is gone.
void UIManager::BindToggle(Toggle toggle, Step step, int number) {
    // The step runs on every change, on and off alike: it does not look at the new value.
    toggle->onValueChanged.AddListener([this, step, number](bool) { (this->*step)(number); });
}

// Fills page, toggles and labels for the caller and binds item i to number first + i, so Toggle3
// of Page120 selects 123. BoxDown must be set already. The vectors are appended to, so a second
// call for the same page would double them.
void UIManager::FindItemPage(const char* name, const std::string& items, std::size_t locks, Step step, int first,
                             Object& page, std::vector<Toggle>& toggles, std::vector<Object>& labels) {
    page = Child(BoxDown, name);
    const std::size_t n = ItemCount(page, items, locks);
    // Labels are all found before the first toggle is bound, so a missing label throws before this
    // page has any listener. Index i means the same item in the labels, the toggles and the lock
    // array.
    for (std::size_t i = 0; i < n; ++i) labels.push_back(Child(page, Indexed(items, i, "/Label")));
    for (std::size_t i = 0; i < n; ++i) {
        toggles.push_back(ControlAt<engine::ui::Toggle>(page, Indexed(items, i)));
        BindToggle(toggles.back(), step, first + static_cast<int>(i));
    }
}

// Binds the whole control tree, then joins the event bus. The save record must exist by now,
// because the lock arrays set the length of the item pages.
void UIManager::Awake() {
    root = GameObject::Find("Canvas1");
    // Falls back to a path lookup in this manager's own scene when the lookup by name finds
    // nothing.
    if (!root) root = gameObject().scene().FindByPath("Canvas1");
    if (!root) throw std::runtime_error("The classic scene has no object Canvas1");
    AwakeTop();
    AwakeUp();
    AwakeMiddle();
    // Must run before the other AwakeDown steps, since it sets the BoxDown they search under.
    AwakeDown1();
    AwakeDown2();
    AwakeDown3();
    AwakeDown4();
    AwakeDown5();
    AwakeBottom();
    // Registration comes last because the handlers write to the labels bound above. OnDestroy has
    // to mirror this list.
    rules::Listen<TopTextEvent>(this, &UIManager::OnShowTopText);
    rules::Listen<UpTextEvent>(this, &UIManager::OnShowUpText);
    rules::Listen<SwitchUpTextEvent>(this, &UIManager::OnSwitchUpText);
    rules::Listen<BottomTextEvent>(this, &UIManager::OnShowBottomText);
    rules::Listen<ShowTextOnceEvent>(this, &UIManager::OnShowTextOnce);
    rules::Listen<UnLockEvent>(this, &UIManager::OnUnLockEvent);
}

void UIManager::AwakeTop() {
    BoxTop = Child(root, "PMain/Top");
    TopText = Child(BoxTop, "Text");
}

void UIManager::AwakeUp() {
    BoxUp = Child(root, "PMain/Up");
    UpText = Child(BoxUp, "Text");
    UpText1 = Child(BoxUp, "Text1");
}

void UIManager::AwakeMiddle() {
    BoxMiddle = Child(root, "PMain/Middle");
    for (int i = 0; i < 5; ++i) {
        MiddleToggle.push_back(ControlAt<engine::ui::Toggle>(BoxMiddle, Indexed("Toggle", i)));
        // Toggles 0 to 4 become 1 to 5, the cases of ToggleMiddle.
        BindToggle(MiddleToggle.back(), &UIManager::ToggleMiddle, i + 1);
    }
}

void UIManager::AwakeDown1() {
    BoxDown = Child(root, "PMain/Down");
    Page10 = Child(BoxDown, "Page10");
    for (int i = 0; i < 4; ++i) {
        Page10Toggle.push_back(ControlAt<engine::ui::Toggle>(Page10, Indexed("Toggle", i)));
        // The numbers 10 to 13 matter: TogglePage10 subtracts 10 to index its table of tiers.
        BindToggle(Page10Toggle.back(), &UIManager::TogglePage10, 10 + i);
    }
    SingleSave& save = rules::Save();
    // The four tiers share one step and differ in their base number, which is how TogglePage100
    // tells a house (a multiple of ten) from a producer.
    FindItemPage("Page100", "Toggle", save.resLock100.size(), &UIManager::TogglePage100, 100, Page100, Page100Toggle,
                 Page100Text);
    FindItemPage("Page110", "Toggle", save.resLock110.size(), &UIManager::TogglePage100, 110, Page110, Page110Toggle,
                 Page110Text);
    FindItemPage("Page120", "Toggle", save.resLock120.size(), &UIManager::TogglePage100, 120, Page120, Page120Toggle,
                 Page120Text);
    FindItemPage("Page130", "Toggle", save.resLock130.size(), &UIManager::TogglePage100, 130, Page130, Page130Toggle,
                 Page130Text);
}

void UIManager::AwakeDown2() {
    SingleSave& save = rules::Save();
    Page20 = Child(BoxDown, "Page20");
    for (int i = 0; i < 3; ++i) {
        Page20Toggle.push_back(ControlAt<engine::ui::Toggle>(Page20, Indexed("Toggle", i)));
        BindToggle(Page20Toggle.back(), &UIManager::TogglePage20, 20 + i);
    }

    Page200 = Child(BoxDown, "Page200");
    const std::string buttons = "Viewport/Content/Button";
    const std::size_t n200 = ItemCount(Page200, buttons, save.page200Lock.size());
    for (std::size_t i = 0; i < n200; ++i) Page200Text.push_back(Child(Page200, Indexed(buttons, i, "/Text")));
    for (std::size_t i = 0; i < n200; ++i) {
        Page200Button.push_back(ControlAt<engine::ui::Button>(Page200, Indexed(buttons, i)));
        // The index is copied into the listener, while ToggleNumber is read through this at the
        // click, so the command gets the selection of that moment.
        const int index = static_cast<int>(i);
        Page200Button.back()->onClick.AddListener(
            [this, index] { Page200ButtonCommand().Execute(index, ToggleNumber); });
    }

    const std::string toggles = "Viewport/Content/Toggle";
    FindItemPage("Page210", toggles, save.page210Lock.size(), &UIManager::TogglePage200, 210, Page210, Page210Toggle,
                 Page210Text);
    FindItemPage("Page220", toggles, save.page220Lock.size(), &UIManager::TogglePage200, 220, Page220, Page220Toggle,
                 Page220Text);
}

void UIManager::AwakeDown3() { Page300 = Child(BoxDown, "Page300"); }

// Items alternate between training and areas, as ShowPage400Text fills them: item 2 × j trains
// soldier class j and item 2 × k + 1 is area k, so item 7 is area 3. The page400Lock entries use
// the same index.
void UIManager::AwakeDown4() {
    Page400 = Child(BoxDown, "Page400");
    const std::string items = "Viewport/Content/Item";
    const std::size_t n = ItemCount(Page400, items, rules::Save().page400Lock.size());
    for (std::size_t i = 0; i < n; ++i) Page400Item.push_back(Child(Page400, Indexed(items, i)));
    for (Object item : Page400Item) Page400Text.push_back(Child(item, "Text"));
    for (std::size_t i = 0; i < n; ++i) {
        Page400Button.push_back(ControlAt<engine::ui::Button>(Page400Item[i], "Button"));
        const int index = static_cast<int>(i);
        Page400Button.back()->onClick.AddListener(
            [this, index] { Page400ButtonCommand().Execute(index, ToggleNumber); });
    }
}

// Leaving the game and switching the board go through the event bus, the latter coming back to
// OnSwitchUpText; only the return to the title is called directly.
void UIManager::AwakeDown5() {
    Page500 = Child(BoxDown, "Page500");
    Page500Button0 = Child(Page500, "Button0");
    Page500Button1 = Child(Page500, "Button1");
    Page500Button2 = Child(Page500, "Button2");
    ControlAt<engine::ui::Button>(Page500, "Button0")->onClick.AddListener([] { Event<ExitGameEvent>::Trigger(); });
    ControlAt<engine::ui::Button>(Page500, "Button1")->onClick.AddListener([] { Event<SwitchUpTextEvent>::Trigger(); });
    ControlAt<engine::ui::Button>(Page500, "Button2")->onClick.AddListener([this] { ReturnTitle(); });
}

void UIManager::AwakeBottom() {
    DetailText = Child(root, "PMain/DetailText");
    BoxBottom = Child(root, "PMain/Bottom");
    for (int i = 0; i < 5; ++i) BottomText.push_back(Child(BoxBottom, Indexed("BottomButton", i, "/Text")));
    for (int i = 0; i < 5; ++i) {
        // The order is shared with the captions in OnShowBottomText and with TogglePage100, which
        // disables buttons 2, 3 and 4 by index.
        BottomButton.push_back(ControlAt<engine::ui::Button>(BoxBottom, Indexed("BottomButton", i)));
        BottomButton.back()->onClick.AddListener([this, i] { BottomButtonCommand().Execute(i, ToggleNumber); });
    }
    DetailButton = ControlAt<engine::ui::Button>(DetailText, "Button");
    // There is a single detail button, so its index is always 0 and ToggleNumber alone tells the
    // command what to act on.
    DetailButton->onClick.AddListener([this] { DetailButtonCommand().Execute(0, ToggleNumber); });
}

// Draws the first frame through the same events that later updates use, so Awake must have
// registered the handlers.
void UIManager::Start() {
    Event<TopTextEvent>::Trigger();
    Event<UpTextEvent>::Trigger();
    // Runs before the full redraw below because OnUnLockEvent assigns the levels of the automatic
    // upgrades, which the upgrade labels then print.
    Event<UnLockEvent>::Trigger();
    Event<BottomTextEvent>::Trigger();
    Event<ShowTextOnceEvent>::Trigger();
    // Pages are shown directly here, without running a toggle step, so ToggleNumber is left as it
    // is.
    for (Object o : {BoxTop, BoxUp, BoxMiddle, BoxDown, Page10, Page100}) Show(o, true);
    for (Object o : {Page110, Page120, Page130, Page200, Page210, Page300, Page400, Page500, BoxBottom}) Show(o, false);
    Show(DetailText, true);
}

// Undoes each registration made in Awake; an event added there needs its counterpart here, or the
// bus could call a destroyed manager.
void UIManager::OnDestroy() {
    rules::Unlisten<TopTextEvent>(this, &UIManager::OnShowTopText);
    rules::Unlisten<UpTextEvent>(this, &UIManager::OnShowUpText);
    rules::Unlisten<SwitchUpTextEvent>(this, &UIManager::OnSwitchUpText);
    rules::Unlisten<BottomTextEvent>(this, &UIManager::OnShowBottomText);
    rules::Unlisten<ShowTextOnceEvent>(this, &UIManager::OnShowTextOnce);
    rules::Unlisten<UnLockEvent>(this, &UIManager::OnUnLockEvent);
}

// Saves first and changes scene last, so a refusal can still keep the player in the village.
void UIManager::ReturnTitle() {
    // A refused save is told in the log, and the player stays until pressing again.
    if (Main* main = Main::Instance()) {
        if (!main->SaveBeforeLeaving()) return;
    } else {
        // Without a Main the record is saved directly, with no refusal to wait on.
        SingleSave::Save();
    }
    engine::SceneManager::LoadScene("SceneTitle");
}

}  // namespace tindrel1
