#pragma once
// Log lines of the classic chapter: {0} is the current local time ("{0:T} " starts each line),
// the caller's arguments follow as {1}, {2}, ...

#include <string>
#include <string_view>

#include "classic/rules/MSGManager.h"
#include "engine/Clock.h"
#include "platform/format/Format.h"

namespace tindrel1 {

template <class... Args>
std::string TimedLine(std::string_view format, const Args&... args) {
    return platform::format::Format(format, engine::Clock::Current().Now(), args...);
}

// Formats the line and appends it to the message log.
template <class... Args>
void PostTimed(std::string_view format, const Args&... args) {
    MSGManager::Post(TimedLine(format, args...));
}

}  // namespace tindrel1
