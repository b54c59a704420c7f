#pragma once
// What the remake's cloud steps share: the message-log line, the warning of a failed request, the
// local time, and the player's record as the signed-in account's own.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "platform/cloud/CloudObject.h"

namespace Tindrel1EX::cloud_steps {

inline constexpr const char* kPlayerClass = "Tindrel1EX";

// One line of the message log (the container is reached without a behaviour: the steps are static).
void LogLine(const std::string& text);
// A request that failed or a value that did not convert: one warning; the step ends there.
void Warn(const std::string& step, const std::exception& error);
// The device's local date and time.
engine::DateTime Now();

// The first of `found` that the account itself made: a record that only claims the account's id
// in "UserID" belongs to someone else and is never taken for the player's.
std::optional<platform::cloud::CloudObject> OwnRecord(const std::vector<platform::cloud::CloudObject>& found,
                                                      const std::string& account);

}  // namespace Tindrel1EX::cloud_steps
