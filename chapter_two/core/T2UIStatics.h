#pragma once
// The interface manager's static fields that the core reads and writes, and its acceleration
// switch. The interface's T2UIManager derives from T2UIStatics, so T2UIManager::MC,
// T2UIManager::TotalPanel and T2UIManager::ChangeOfflineTimes() name these; the core, which never
// includes the interface, names them through T2UIStatics.
//
// - The scene objects are handles: they read empty until the interface finds them and again once
//   their scene is gone, and every core use of them does nothing while they are empty (headless
//   runs and tests without an interface).
// - RedrawBuildRows is set by the interface to its building-panel row redraw; the acceleration
//   switch calls it when set.

#include <functional>

#include "chapter_two/core/MsgCommand.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphics.h"

namespace tindrel2 {

struct T2UIStatics {
    static inline MsgCommand MC;

    static inline engine::Ref<engine::GameObject> root;     // "Canvas/MainPanel"
    static inline engine::Ref<engine::GameObject> B0Panel;  // village tabs
    static inline bool TotalPanelon = false;
    static inline engine::Ref<engine::GameObject> TotalPanel;  // overview panel
    static inline bool FightPanelon = false;
    static inline engine::Ref<engine::GameObject> FightPanel;
    static inline engine::Ref<engine::GameObject> VillagerPanel;
    static inline engine::Ref<engine::GameObject> VillagerContent;
    static inline engine::Ref<engine::GameObject> SettingPanel;
    static inline engine::Ref<engine::ui::Text> SettingText;
    static inline engine::Ref<engine::GameObject> CloudPanel;

    static inline std::function<void()> RedrawBuildRows;

    // Switches acceleration on (when the store and the bank allow) or off, posts its text,
    // writes the speed button's label and refreshes.
    static void ChangeOfflineTimes();

    // Shows or hides a child of the overview panel, when both are there.
    static void SetTotalPanelChildActive(const char* path, bool active);
    // Sets the label of a child of the overview panel, when both are there.
    static void SetTotalPanelChildText(const char* path, const std::string& text);

    // Back to the values at program start (tests).
    static void ResetForTests();
};

}  // namespace tindrel2
