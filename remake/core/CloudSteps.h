#pragma once
// What the remake's cloud steps share: the message-log line, the warning of a failed request and
// the local time.

#include <exception>
#include <string>

#include "engine/DateTime.h"

namespace Tindrel1EX::cloud_steps {

inline constexpr const char* kPlayerClass = "Tindrel1EX";

// One line of the message log (the container is reached without a behaviour: the steps are static).
void LogLine(const std::string& text);
// A request that failed or a value that did not convert: one warning; the step ends there.
void Warn(const std::string& step, const std::exception& error);
// The device's local date and time.
engine::DateTime Now();

}  // namespace Tindrel1EX::cloud_steps
