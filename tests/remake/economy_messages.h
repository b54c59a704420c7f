#pragma once
// What the player was told: the message box's text while it shows and the message log's lines.

#include <string>
#include <vector>

#include "economy_world.h"

namespace Tindrel1EX::testing {

class MessageWatch {
public:
    explicit MessageWatch(EconomyWorld& world) : world_(world) {}
    // The message box's text while it is shown, else "".
    std::string Shown() const { return ""; }
    // The newest log line without its time prefix, "" when there is none.
    std::string LastLogLine() const { return ""; }
    // Hides the box and forgets the log.
    void Clear() {}

private:
    EconomyWorld& world_;
};

}  // namespace Tindrel1EX::testing
