/*
 * Ties the code to the panel templates through string paths, so a control renamed or moved in a
 * template needs its path changed here as well. Controllers and event handlers fetch a view from
 * the kit and work on its public references directly; the view does not check or react to what
 * they write. Several controls are containers, typed by the component they carry (Image,
 * RectTransform or ScrollRect), and are used mainly for their game object: to show or hide a
 * window, or as the parent of buttons made at run time.
 */
#pragma once
// The remake's ten panel views on the panel kit. A view names its panel template (Name, the class
// name), holds one reference per control of the template, and has the kit's life-cycle steps; it
// holds no rules.
//
// - controls(v) lists every control once, in declaration order, with its path below the panel's
//   root; the kit binds the references from it when the panel is made, and ClearUIComponents
//   walks the same list to drop them.
// - Each view keeps a data object of its own class (TopPanelData, ...). Init with data of another
//   class, or with none, gives it a fresh empty one.
// - The middle and building views build their toggle arrays in their init step; clearing the
//   components leaves the arrays as they are.
// - Init and open work of the views that have some: TopPanel writes the version, MiddlePanel its
//   tab labels (and switches tab 0 on when opened), BuildPanel its tier labels (tier 0 on),
//   AchievePanel shows its summary and achievement list and hides the upgrade list.

#include <array>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "platform/panels/UIPanel.h"

namespace Tindrel1EX {

using engine::Ref;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using engine::ui::Slider;
using engine::ui::Text;
using engine::ui::Toggle;

using platform::panels::UIPanelData;
using platform::panels::View;

// Pastes Data onto the panel's name, so TopPanel gives class TopPanelData. The semicolon is part
// of the macro, which is why the uses have none. The data classes must stand before the views,
// since each view names its own as a template argument, and the macro is undefined afterwards to
// keep it out of files that include this header.
#define TINDREL_VIEW_DATA(Panel) \
    class Panel##Data : public UIPanelData {};

TINDREL_VIEW_DATA(TopPanel)
TINDREL_VIEW_DATA(UpPanel)
TINDREL_VIEW_DATA(MiddlePanel)
TINDREL_VIEW_DATA(MessageBOX)
TINDREL_VIEW_DATA(BuildPanel)
TINDREL_VIEW_DATA(MachinePanel)
TINDREL_VIEW_DATA(AchievePanel)
TINDREL_VIEW_DATA(ReadmePanel)
TINDREL_VIEW_DATA(SetPanel)
TINDREL_VIEW_DATA(UIMenuPanel)
#undef TINDREL_VIEW_DATA

class TopPanel : public View<TopPanel, TopPanelData> {
public:
    static constexpr const char* Name = "TopPanel";
    Ref<Text> VersionText;
    Ref<Button> SpeedButton;
    Ref<Text> SpeedText;
    Ref<Text> TimeText;
    // The type is written in full because the member has the same name: a plain Slider would mean
    // the alias first and the member afterwards, which C++ does not allow within one class.
    Ref<engine::ui::Slider> Slider;

    // A template, so that any visitor with a control(path, reference) method can walk the list.
    // The members are handed over as lvalues, which lets one visitor fill them and another empty
    // them. A reference left out here would stay unbound after the panel is made.
    template <class V>
    void controls(V& v) {
        v.control("VersionText", VersionText);
        v.control("SpeedButton", SpeedButton);
        v.control("SpeedButton/SpeedText", SpeedText);
        v.control("TimeText", TimeText);
        v.control("Slider", Slider);
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& data) override;
};

// Carries the message log. New lines are appended to MessageText, and the log handler then climbs
// from it to the nearest ScrollRect to scroll down, so the text has to remain inside the scrolling
// area.
class UpPanel : public View<UpPanel, UpPanelData> {
public:
    static constexpr const char* Name = "UpPanel";
    Ref<Text> MessageText;
    Ref<Text> ResText;
    Ref<Text> ResText2;

    template <class V>
    void controls(V& v) {
        v.control("LogView/Viewport/Content/MessageText", MessageText);
        v.control("ResText", ResText);
        v.control("ResText2", ResText2);
    }
};

// Each label is a child of its toggle, and the digit ties the two together: MiddleText3 labels
// MiddleToggle3. The digit is also the tab's index in mMiddleToggles.
class MiddlePanel : public View<MiddlePanel, MiddlePanelData> {
public:
    static constexpr const char* Name = "MiddlePanel";
    Ref<Toggle> MiddleToggle0;
    Ref<Text> MiddleText0;
    Ref<Toggle> MiddleToggle1;
    Ref<Text> MiddleText1;
    Ref<Toggle> MiddleToggle2;
    Ref<Text> MiddleText2;
    Ref<Toggle> MiddleToggle3;
    Ref<Text> MiddleText3;
    Ref<Toggle> MiddleToggle4;
    Ref<Text> MiddleText4;
    // The five tabs, built by the init step.
    std::array<Ref<Toggle>, 5> mMiddleToggles;

    template <class V>
    void controls(V& v) {
        v.control("Tabs/MiddleToggle0", MiddleToggle0);
        v.control("Tabs/MiddleToggle0/MiddleText0", MiddleText0);
        v.control("Tabs/MiddleToggle1", MiddleToggle1);
        v.control("Tabs/MiddleToggle1/MiddleText1", MiddleText1);
        v.control("Tabs/MiddleToggle2", MiddleToggle2);
        v.control("Tabs/MiddleToggle2/MiddleText2", MiddleText2);
        v.control("Tabs/MiddleToggle3", MiddleToggle3);
        v.control("Tabs/MiddleToggle3/MiddleText3", MiddleText3);
        v.control("Tabs/MiddleToggle4", MiddleToggle4);
        v.control("Tabs/MiddleToggle4/MiddleText4", MiddleText4);
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& data) override;
    // Relies on the order init, then open: the labels and the toggle array are ready when tab 0 is
    // switched on.
    void OnOpen(const std::shared_ptr<UIPanelData>& data) override;
};

// One box serves all messages: a new message replaces the text, then the object is activated.
// Hiding deactivates it and leaves the text in place.
class MessageBOX : public View<MessageBOX, MessageBOXData> {
public:
    static constexpr const char* Name = "MessageBOX";
    Ref<engine::ui::Text> Text;

    template <class V>
    void controls(V& v) {
        v.control("Text", Text);
    }
};

class BuildPanel : public View<BuildPanel, BuildPanelData> {
public:
    static constexpr const char* Name = "BuildPanel";
    Ref<Image> LeftPanel;
    Ref<Toggle> LeftToggle0;
    Ref<Text> LeftText0;
    Ref<Toggle> LeftToggle1;
    Ref<Text> LeftText1;
    Ref<Toggle> LeftToggle2;
    Ref<Text> LeftText2;
    Ref<Toggle> LeftToggle3;
    Ref<Text> LeftText3;
    Ref<RectTransform> DownPanel;
    Ref<Image> Panel0;
    Ref<Text> Text0;
    // Declared between the first and second building panels but placed under LeftPanel, beside the
    // tier toggles; its path below says so.
    Ref<Button> ButtonAddNum;
    Ref<Image> Panel1;
    Ref<Text> Text1;
    Ref<Image> Panel2;
    Ref<Text> Text2;
    Ref<Image> Panel3;
    Ref<Text> Text3;
    Ref<Image> Panel4;
    Ref<Text> Text4;
    Ref<Image> Panel5;
    Ref<Text> Text5;
    // The four tier toggles, built by the init step.
    std::array<Ref<Toggle>, 4> mLeftToggles;

    // A parent and its children are listed separately, each with the full path from the panel's
    // root. Here the text of a panel carries the panel's digit ("DownPanel/Panel2/Text2"), unlike
    // in MachinePanel.
    template <class V>
    void controls(V& v) {
        v.control("LeftPanel", LeftPanel);
        v.control("LeftPanel/LeftToggle0", LeftToggle0);
        v.control("LeftPanel/LeftToggle0/LeftText0", LeftText0);
        v.control("LeftPanel/LeftToggle1", LeftToggle1);
        v.control("LeftPanel/LeftToggle1/LeftText1", LeftText1);
        v.control("LeftPanel/LeftToggle2", LeftToggle2);
        v.control("LeftPanel/LeftToggle2/LeftText2", LeftText2);
        v.control("LeftPanel/LeftToggle3", LeftToggle3);
        v.control("LeftPanel/LeftToggle3/LeftText3", LeftText3);
        v.control("DownPanel", DownPanel);
        v.control("DownPanel/Panel0", Panel0);
        v.control("DownPanel/Panel0/Text0", Text0);
        v.control("LeftPanel/ButtonAddNum", ButtonAddNum);
        v.control("DownPanel/Panel1", Panel1);
        v.control("DownPanel/Panel1/Text1", Text1);
        v.control("DownPanel/Panel2", Panel2);
        v.control("DownPanel/Panel2/Text2", Text2);
        v.control("DownPanel/Panel3", Panel3);
        v.control("DownPanel/Panel3/Text3", Text3);
        v.control("DownPanel/Panel4", Panel4);
        v.control("DownPanel/Panel4/Text4", Text4);
        v.control("DownPanel/Panel5", Panel5);
        v.control("DownPanel/Panel5/Text5", Text5);
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& data) override;
};

// Has the same six numbered panels as BuildPanel but no tier column. The text object is called
// "Text" in each of them, so the member's digit comes from the parent: Text4 is bound to
// "DownPanel/Panel4/Text".
class MachinePanel : public View<MachinePanel, MachinePanelData> {
public:
    static constexpr const char* Name = "MachinePanel";
    Ref<RectTransform> DownPanel;
    Ref<Image> Panel0;
    Ref<Text> Text0;
    Ref<Image> Panel1;
    Ref<Text> Text1;
    Ref<Image> Panel2;
    Ref<Text> Text2;
    Ref<Image> Panel3;
    Ref<Text> Text3;
    Ref<Image> Panel4;
    Ref<Text> Text4;
    Ref<Image> Panel5;
    Ref<Text> Text5;

    template <class V>
    void controls(V& v) {
        v.control("DownPanel", DownPanel);
        v.control("DownPanel/Panel0", Panel0);
        v.control("DownPanel/Panel0/Text", Text0);
        v.control("DownPanel/Panel1", Panel1);
        v.control("DownPanel/Panel1/Text", Text1);
        v.control("DownPanel/Panel2", Panel2);
        v.control("DownPanel/Panel2/Text", Text2);
        v.control("DownPanel/Panel3", Panel3);
        v.control("DownPanel/Panel3/Text", Text3);
        v.control("DownPanel/Panel4", Panel4);
        v.control("DownPanel/Panel4/Text", Text4);
        v.control("DownPanel/Panel5", Panel5);
        v.control("DownPanel/Panel5/Text", Text5);
    }
};

// Two lists share the page, and the init step leaves Panel0 active and Panel1 inactive.
class AchievePanel : public View<AchievePanel, AchievePanelData> {
public:
    static constexpr const char* Name = "AchievePanel";
    Ref<Text> TopText;
    Ref<Button> SwitchButton;
    Ref<ScrollRect> Panel0;  // achievement list
    Ref<ScrollRect> Panel1;  // upgrade list

    template <class V>
    void controls(V& v) {
        v.control("TopText", TopText);
        v.control("SwitchButton", SwitchButton);
        v.control("Panel0", Panel0);
        v.control("Panel1", Panel1);
    }

protected:
    void OnInit(const std::shared_ptr<UIPanelData>& data) override;
};

// PanelButton is the parent under which the topic buttons are made. PanelDetail is the area a
// topic press opens; the text and the close button are its children, so hiding it takes both away
// with it.
class ReadmePanel : public View<ReadmePanel, ReadmePanelData> {
public:
    static constexpr const char* Name = "ReadmePanel";
    Ref<Image> PanelButton;
    Ref<Image> PanelDetail;
    Ref<Text> ReadmeText;
    Ref<Button> ButtonClose;

    template <class V>
    void controls(V& v) {
        v.control("PanelButton", PanelButton);
        v.control("PanelDetail", PanelDetail);
        v.control("PanelDetail/ReadmeText", ReadmeText);
        v.control("PanelDetail/ButtonClose", ButtonClose);
    }
};

class SetPanel : public View<SetPanel, SetPanelData> {
public:
    static constexpr const char* Name = "SetPanel";
    Ref<RectTransform> Panel;
    Ref<Text> SetText;
    // Holds the automatic expansion toggles, which are not listed as controls: they are looked up
    // by name, "T" and the building's number, among this object's children.
    Ref<Image> AutoPanel;
    Ref<Text> T0Text;
    // Switched off from outside when the rules raise ToolsAndClothesOffEvent.
    Ref<Toggle> T0;
    Ref<Text> T00Text;
    Ref<Toggle> T00;
    Ref<Text> T2Text;
    // T2, T3 and T4 are read by number when the rules ask about a daily promotion, so their digits
    // must keep matching the event's Toggle value.
    Ref<Toggle> T2;
    Ref<Text> T3Text;
    Ref<Toggle> T3;
    Ref<Text> T4Text;
    Ref<Toggle> T4;
    // The ranking window, not a text. Its active flag decides whether arriving rows are drawn at
    // once. It and the Cloud window exclude each other: opening one hides the other.
    Ref<Image> LinkText;
    // The seven columns of the ranking, from Text0 to Text6: rank, name, population, area, link
    // times, days and version. Each is one text with a line per player, so the rows line up only
    // while no cell wraps. For that reason names are fitted to the width of Text1: 160 units at
    // font size 20 leave room for 8 ems.
    Ref<Text> Text0;
    Ref<Text> Text1;
    Ref<Text> Text2;
    Ref<Text> Text3;
    Ref<Text> Text4;
    Ref<Text> Text5;
    Ref<Text> Text6;
    Ref<Image> Cloud;
    Ref<Text> DetailText1;
    // Upload needs the player's record, download also needs a filled slot. All four slot buttons
    // are hidden when the window is opened within 60 minutes of the last transfer: at 59 minutes
    // they are hidden, at 60 they show. Pressing an upload hides them straight away.
    Ref<Button> SaveCloudButton1;
    Ref<Button> LoadCloudButton1;
    Ref<Text> DetailText2;
    Ref<Button> SaveCloudButton2;
    Ref<Button> LoadCloudButton2;
    Ref<Button> SaveButton;
    Ref<Button> CloudButton;
    // Closes the ranking window if it is active; otherwise it requests the rows and opens the
    // window half a second later.
    Ref<Button> LinkButton;
    Ref<Button> ExitButton;

    template <class V>
    void controls(V& v) {
        v.control("Panel", Panel);
        v.control("Panel/SetText", SetText);
        v.control("Panel/AutoPanel", AutoPanel);
        v.control("Panel/Options/T0Text", T0Text);
        v.control("Panel/Options/T0", T0);
        v.control("Panel/Options/T00Text", T00Text);
        v.control("Panel/Options/T00", T00);
        v.control("Panel/Options/T2Text", T2Text);
        v.control("Panel/Options/T2", T2);
        v.control("Panel/Options/T3Text", T3Text);
        v.control("Panel/Options/T3", T3);
        v.control("Panel/Options/T4Text", T4Text);
        v.control("Panel/Options/T4", T4);
        v.control("Panel/LinkText", LinkText);
        v.control("Panel/LinkText/Text0", Text0);
        v.control("Panel/LinkText/Text1", Text1);
        v.control("Panel/LinkText/Text2", Text2);
        v.control("Panel/LinkText/Text3", Text3);
        v.control("Panel/LinkText/Text4", Text4);
        v.control("Panel/LinkText/Text5", Text5);
        v.control("Panel/LinkText/Text6", Text6);
        v.control("Panel/Cloud", Cloud);
        v.control("Panel/Cloud/DetailText1", DetailText1);
        v.control("Panel/Cloud/SaveCloudButton1", SaveCloudButton1);
        v.control("Panel/Cloud/LoadCloudButton1", LoadCloudButton1);
        v.control("Panel/Cloud/DetailText2", DetailText2);
        v.control("Panel/Cloud/SaveCloudButton2", SaveCloudButton2);
        v.control("Panel/Cloud/LoadCloudButton2", LoadCloudButton2);
        v.control("Panel/Buttons/SaveButton", SaveButton);
        v.control("Panel/Buttons/CloudButton", CloudButton);
        v.control("Panel/Buttons/LinkButton", LinkButton);
        v.control("Panel/Buttons/ExitButton", ExitButton);
    }
};

// Inside this class AchievePanel means the RectTransform member, not the view of that name. Text
// and Text0 spell out their type for a similar reason: the member Text hides the alias.
class UIMenuPanel : public View<UIMenuPanel, UIMenuPanelData> {
public:
    static constexpr const char* Name = "UIMenuPanel";
    Ref<RectTransform> AchievePanel;
    Ref<Image> Item0;
    Ref<engine::ui::Text> Text;
    Ref<Image> Item1;
    Ref<RectTransform> AchieveUpPanel;
    Ref<Image> Panel0;
    Ref<engine::ui::Text> Text0;

    template <class V>
    void controls(V& v) {
        v.control("AchievePanel", AchievePanel);
        v.control("AchievePanel/Item0", Item0);
        v.control("AchievePanel/Item0/Text", Text);
        v.control("AchievePanel/Item1", Item1);
        v.control("AchieveUpPanel", AchieveUpPanel);
        v.control("AchieveUpPanel/Panel0", Panel0);
        v.control("AchieveUpPanel/Panel0/Text0", Text0);
    }
};

}  // namespace Tindrel1EX
