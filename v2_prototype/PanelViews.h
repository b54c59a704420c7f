#pragma once
// The three V2 panel views on the panel kit. A view names its class (Name: its object in the
// scene) and its template, holds one reference per control of the template, and holds no rules.
//
// - controls(v) lists every control once with its path below the panel's root; the kit binds
//   the references from it, and ClearUIComponents walks the same list to drop them.
// - Each view keeps a data object of its own (empty) data class: Init with data of another class,
//   or with none, gives it a fresh one. Show, hide, open and close do nothing more.

#include "engine/Object.h"
#include "engine/ui/Graphics.h"
#include "platform/panels/UIPanel.h"

namespace TindrelV2 {

class V2AreaPanelData : public platform::panels::UIPanelData {};
class V2MainMenuData : public platform::panels::UIPanelData {};
class V2TopPanelData : public platform::panels::UIPanelData {};

// The map browser: region or plot buttons above, a plot's warehouses or buildings below.
class V2AreaPanel : public platform::panels::View<V2AreaPanel, V2AreaPanelData> {
public:
    static constexpr const char* Name = "V2AreaPanel";
    static constexpr const char* Template = "Prefabs/V2/V2AreaPanel";
    engine::Ref<engine::ui::Image> AreaPanel;    // holds the region or plot buttons
    engine::Ref<engine::ui::Image> DetailPanel;  // holds the detail buttons

    template <class V>
    void controls(V& v) {
        v.control("AreaPanel", AreaPanel);
        v.control("DetailPanel", DetailPanel);
    }
};

// The main menu along the bottom.
class V2MainMenu : public platform::panels::View<V2MainMenu, V2MainMenuData> {
public:
    static constexpr const char* Name = "V2MainMenu";
    static constexpr const char* Template = "Prefabs/V2/V2MainMenu";
    engine::Ref<engine::ui::Image> Menus;  // holds the main buttons
    engine::Ref<engine::ui::Text> Texts;   // no operation uses it

    template <class V>
    void controls(V& v) {
        v.control("Menus", Menus);
        v.control("Texts", Texts);
    }
};

// The top line: date, hour log and location.
class V2TopPanel : public platform::panels::View<V2TopPanel, V2TopPanelData> {
public:
    static constexpr const char* Name = "V2TopPanel";
    static constexpr const char* Template = "Prefabs/V2/V2TopPanel";
    engine::Ref<engine::ui::Text> TopText;      // the date line
    engine::Ref<engine::ui::Text> MessageText;  // the hour log
    engine::Ref<engine::ui::Text> DownText;     // the location line

    template <class V>
    void controls(V& v) {
        v.control("TopText", TopText);
        v.control("MessageView/Viewport/Content/MessageText", MessageText);
        v.control("DownText", DownText);
    }
};

}  // namespace TindrelV2
