/*
 * Keeps the classic message log as one growing string and shows it in the scene's text control.
 * Old text is cut from the front once the log passes a fixed length, and lines posted while no log
 * exists go to the engine's debug output.
 */
#include "classic/rules/MSGManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "platform/format/Convert.h"

namespace tindrel1 {

namespace {
constexpr std::size_t kLongest = 2000;  // UTF-16 units kept before a cut
constexpr std::size_t kDropped = 1000;  // units dropped by a cut
constexpr const char* kLogPath = "Up/Text2/Viewport/Content/MsgText";
}  // namespace

void MSGManager::Awake() {
    SingletonMono<MSGManager>::Awake();
    // Only the registered instance binds the text control.
    if (Instance() != this) return;
    engine::GameObject* pmain = engine::GameObject::Find("PMain");
    engine::GameObject* text = pmain ? pmain->FindChild(kLogPath) : nullptr;
    MsgText = text ? text->GetComponent<engine::ui::Text>() : nullptr;
    if (!MsgText) engine::Debug::LogError(std::string("消息栏不在场景中：PMain/") + kLogPath);
}

void MSGManager::AddMsg(std::string_view content) {
    // units_ is a running count that saves measuring the whole log for each line; a changed byte
    // size means CurrentText was set elsewhere, so it is counted afresh.
    if (CurrentText.size() != unitsForBytes_) units_ = platform::format::Utf16Length(CurrentText);
    CurrentText += '\n';
    CurrentText += content;
    units_ += 1 + platform::format::Utf16Length(content);
    // From 1990 units, a 20-unit line gives 2011 with its newline, and the cut leaves about 1011.
    if (units_ > kLongest) {
        CurrentText = std::string(platform::format::Utf16DropPrefix(CurrentText, kDropped));
        units_ = platform::format::Utf16Length(CurrentText);
    }
    unitsForBytes_ = CurrentText.size();
    if (!MsgText) return;
    MsgText->SetText(CurrentText);
    // Follow the newest line, as a log does.
    for (engine::GameObject* o = MsgText->gameObject().parent(); o; o = o->parent()) {
        if (auto* scroll = o->GetComponent<engine::ui::ScrollRect>()) {
            scroll->SetVerticalNormalizedPosition(0);
            break;
        }
    }
}

void MSGManager::Post(std::string_view content) {
    if (MSGManager* log = Instance()) log->AddMsg(content);
    else engine::Debug::Log(content);
}

}  // namespace tindrel1
