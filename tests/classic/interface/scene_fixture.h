#pragma once
// Scene tests of the classic interface: the real scene "Tindrel1" on an engine with a fake clock,
// entered as the title's button enters it, with the classic statics reset around each test (they
// live for the whole run in the game).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "classic/interface/Register.h"
#include "classic/interface/RulesAccess.h"
#include "classic/interface/UIManager.h"
#include "classic/rules/AutoAddScripts.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Register.h"
#include "engine/ui/testing/UiDriver.h"
#include "launcher/Register.h"

namespace classic_ui_test {

using namespace tindrel1;

inline void ResetClassicStatics() {
    SingleSave::Instance.reset();
    Main::SaveCheck = true;
}

// Paths of the scene's controls.
inline const std::string kMain = "Canvas1/PMain";
inline const std::string kDown = kMain + "/Down";
inline std::string MainTab(int i) { return kMain + "/Middle/Toggle" + std::to_string(i); }
inline std::string TierTab(int i) { return kDown + "/Page10/Toggle" + std::to_string(i); }
// Item k of the building page of tier t (0 to 3).
inline std::string TierItem(int t, int k) {
    return kDown + "/Page1" + std::to_string(t) + "0/Toggle" + std::to_string(k);
}
inline std::string SubTab(int i) { return kDown + "/Page20/Toggle" + std::to_string(i); }
inline std::string UnlockButton(int i) { return kDown + "/Page200/Viewport/Content/Button" + std::to_string(i); }
inline std::string UpgradeItem(int i) { return kDown + "/Page210/Viewport/Content/Toggle" + std::to_string(i); }
inline std::string DeviceItem(int i) { return kDown + "/Page220/Viewport/Content/Toggle" + std::to_string(i); }
inline std::string ArmyItem(int i) { return kDown + "/Page400/Viewport/Content/Item" + std::to_string(i); }
inline std::string ActionButton(int i) { return kMain + "/Bottom/BottomButton" + std::to_string(i); }
inline const std::string kDetail = kMain + "/DetailText";
inline const std::string kDetailButton = kDetail + "/Button";
inline const std::string kTopText = kMain + "/Top/Text";
inline const std::string kBoard1 = kMain + "/Up/Text";
inline const std::string kBoard2 = kMain + "/Up/Text1";

class ClassicScene : public ::testing::Test {
protected:
    ClassicScene() : ui(harness) {
        ResetClassicStatics();
        engine::ui::RegisterUiComponents();
        launcher::RegisterLauncherComponents();
        RegisterClassicRulesComponents();
        RegisterClassicInterfaceComponents();
    }
    ~ClassicScene() override { ResetClassicStatics(); }

    // A save file in the data folder: a new game's record changed by `change`.
    void WriteSave(const std::function<void(SingleSave&)>& change) {
        SingleSave::Init();
        change(*SingleSave::Instance);
        engine::Directory::CreateDirectory(SingleSave::Path0());
        engine::File::WriteAllText(SingleSave::Path(), SingleSave::Serialize(*SingleSave::Instance));
        ResetClassicStatics();
    }

    // The classic scene as the title's button opens it: creation steps, then the first frame
    // (the bootstrap adds Main, the log and the interface, whose first frames follow in order).
    void StartScene() {
        ASSERT_TRUE(harness.LoadScene("Tindrel1"));
        harness.Step(1);
        ASSERT_NE(Ui(), nullptr);
    }

    UIManager* Ui() {
        for (engine::GameObject* root : harness.engine().scene().GetRootGameObjects())
            if (auto* m = root->GetComponentInChildren<UIManager>(true)) return m;
        return nullptr;
    }
    SingleSave& save() { return *SingleSave::Instance; }
    std::map<int, double>& rates() { return Main::Instance()->ResGetSpeed; }
    std::string Label(const std::string& path) { return ui.Label(path); }
    // Redraws every page label and the detail line, as each tick does.
    static void Redraw() { Event<ShowTextOnceEvent>::Trigger(); }
    static void Unlocks() { Event<UnLockEvent>::Trigger(); }
    static void RedrawBoard() { Event<UpTextEvent>::Trigger(); }

    engine::testing::EngineHarness harness;
    engine::ui::testing::UiDriver ui;
};

}  // namespace classic_ui_test
