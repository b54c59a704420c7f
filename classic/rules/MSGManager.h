#pragma once
// The classic chapter's message log: one scrolling text to which the rules append lines.
//
// - AddMsg appends a line break and the line, then keeps the log short: once it is longer than
//   2000 characters it drops its first 1000 (counted in UTF-16 units, as the page counts them;
//   a character whose two units would be cut apart goes whole). Then it shows the whole text.
// - Callers format their own line ("{0:T} " + text); the log adds no time of its own.
// - The log control is "PMain/Up/Text2/Viewport/Content/MsgText", bound in the creation step.
//   Without it the text is still kept (and the failure logged once), so no rule breaks.
// - Each visit of the scene starts an empty log.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/ui/Graphics.h"
#include "foundation/SingletonMono.h"

namespace tindrel1 {

class MSGManager : public foundation::SingletonMono<MSGManager> {
public:
    std::string CurrentText;
    engine::Ref<engine::ui::Text> MsgText;

    void Awake() override;
    void AddMsg(std::string_view content);

    // AddMsg on the live log; the debug log when the scene has none.
    static void Post(std::string_view content);

private:
    // UTF-16 length of CurrentText as AddMsg last left it, so a line costs its own length only;
    // counted afresh when the text was changed elsewhere.
    std::size_t units_ = 0;
    std::size_t unitsForBytes_ = 0;
};

}  // namespace tindrel1
