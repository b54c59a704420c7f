#pragma once
// The top line's controller: the date line, redrawn at every game hour, the hour log, which
// gains the new hour each game hour and keeps its last 200 lines, and the location line that the
// other controllers write.

#include <string>
#include <string_view>

#include "v2_prototype/UIController.h"

namespace TindrelV2 {

class TopPanelController : public UIController {
public:
    static constexpr int kMaxLogLines = 200;

    void Awake() override;
    void Start() override;

    // "{0}年{1:00}月{2:00}日{3:00}时" of the clock.
    void UpdateTopText();
    // A line feed and the clock's hour appended to the log.
    void AddMessageText();

    // The log text with `line` appended, cut to its last kMaxLogLines lines.
    static std::string Append(std::string_view log, std::string_view line);
};

}  // namespace TindrelV2
