/*
 * Keeps a running message log and shows it in the main panel. Awake looks up the panel and its
 * label once; AddMsg stamps each message, adds it through Appended and redraws the label. The log
 * itself lives in CurrentText, so messages are kept even when the label was not found.
 */
#include "chapter_two/core/T2MSGManager.h"

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/ui/Controls.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"

namespace tindrel2 {

void T2MSGManager::Awake() {
    SingletonMono::Awake();
    if (Instance() != this) return;
    engine::GameObject* main = engine::GameObject::Find("MainPanel");
    engine::GameObject* panel = main ? main->FindChild("MsgScrollView") : nullptr;
    engine::GameObject* label = panel ? panel->FindChild("Viewport/Content/MsgText") : nullptr;
    MsgPanel = panel;
    MsgText = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    if (!MsgText) engine::Debug::LogError("T2MSGManager: MainPanel/MsgScrollView/Viewport/Content/MsgText not found");
}

std::string T2MSGManager::Appended(std::string text, const std::string& line) {
    text += line;
    // Length is counted in UTF-16 units, not bytes. Past the limit a block of kCutLength goes from
    // the front, so the oldest text is lost first.
    if (platform::format::Utf16Length(text) > kMaxLength)
        text = std::string(platform::format::Utf16DropPrefix(text, kCutLength));
    return text;
}

const std::string& T2MSGManager::AddMsg(const std::string& content) {
    const std::string general = platform::format::Format("{0:g}", engine::Clock::Current().Now());
    const std::string stamp(platform::format::Utf16DropPrefix(general, 5));
    CurrentText = Appended(std::move(CurrentText), "\n[" + stamp + "] " + content);
    if (engine::ui::Text* label = MsgText.get()) label->SetText(CurrentText);
    if (engine::GameObject* panel = MsgPanel.get()) {
        // A hidden panel is shown again by each new message.
        panel->SetActive(true);
        // The newest line is the one to read: a scrolled log shows its end.
        if (auto* scroll = panel->GetComponent<engine::ui::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
    }
    return CurrentText;
}

}  // namespace tindrel2
