#pragma once
// What the player was told: the message box's text and the message log's lines. With the panels
// open the box is read from the scene; without them (headless) from the debug log, where the
// message commands write what nobody showed.

#include <string>
#include <vector>

#include "economy_world.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"

namespace Tindrel1EX::testing {

class MessageWatch {
public:
    explicit MessageWatch(engine::LogCapture& log) : log_(log) { Clear(); }
    explicit MessageWatch(EconomyWorld& world) : MessageWatch(world.harness.log()) {}

    // The message box's text while it is shown, else "" (headless: the newest box text since Clear).
    std::string Shown() const {
        if (engine::GameObject* box = Box()) {
            engine::GameObject* text = box->FindChild("Text");
            auto* label = text ? text->GetComponent<engine::ui::Text>() : nullptr;
            return label ? label->text() : "";
        }
        return Newest("MessageBOX: ");
    }
    // The newest log line since Clear without its time prefix ("MM-dd HH:mm "), else "".
    std::string LastLogLine() const {
        const std::string line = Newest("MessageText: ");
        return line.size() > 12 ? line.substr(12) : line;
    }
    // Hides the box and forgets what was said so far.
    void Clear() {
        if (engine::GameObject* box = Box()) box->SetActive(false);
        mark_ = log_.entries().size();
    }

private:
    // The box while it is shown (the panels' scene), else nullptr.
    static engine::GameObject* Box() { return engine::GameObject::Find("Canvas/MainPanel/MessageBOX"); }

    std::string Newest(const std::string& prefix) const {
        const auto entries = log_.entries();
        for (std::size_t i = entries.size(); i > mark_; --i) {
            const std::string& m = entries[i - 1].message;
            if (m.rfind(prefix, 0) == 0) return m.substr(prefix.size());
        }
        return "";
    }

    engine::LogCapture& log_;
    std::size_t mark_ = 0;
};

}  // namespace Tindrel1EX::testing
