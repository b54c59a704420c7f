#pragma once
// Chapter two's on-screen message log.
//
// - Created first by the bootstrap, so every later creation step may already post. It finds the
//   object "MainPanel", its child "MsgScrollView" (the log panel) and the text label
//   "Viewport/Content/MsgText" under that.
// - AddMsg(content) appends "\n[<stamp>] <content>", the stamp being the general short date and
//   time of now ("{0:g}") without its first five characters (the year and its separator): so the
//   log text starts with an empty line. A text longer than 2000 characters (UTF-16 units) loses
//   its first 1000, wherever that cuts. The label shows the text and the panel is made visible.
// - The log is not saved: it starts empty with every scene.

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphics.h"
#include "foundation/SingletonMono.h"

namespace tindrel2 {

class T2MSGManager : public foundation::SingletonMono<T2MSGManager> {
public:
    static constexpr std::size_t kMaxLength = 2000;
    static constexpr std::size_t kCutLength = 1000;

    std::string CurrentText;
    engine::Ref<engine::GameObject> MsgPanel;
    engine::Ref<engine::ui::Text> MsgText;

    void Awake() override;
    const std::string& AddMsg(const std::string& content);

    // The log text after appending `line` (already stamped) to `text`, cut as AddMsg cuts it.
    static std::string Appended(std::string text, const std::string& line);
};

}  // namespace tindrel2
