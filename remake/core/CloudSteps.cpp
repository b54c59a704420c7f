/*
 * Small helpers for cloud store steps: a line for the player's message log, sent through the
 * global interface, a warning naming the failed step, and the engine clock's time.
 */
#include "remake/core/CloudSteps.h"

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/Tindrel1EX.h"

namespace Tindrel1EX::cloud_steps {

void LogLine(const std::string& text) { Tindrel1EX::Interface().SendCommand(MessageTextCommand(text)); }

void Warn(const std::string& step, const std::exception& error) {
    engine::Debug::LogWarning("Cloud store: " + step + " failed: " + error.what());
}

engine::DateTime Now() { return engine::Clock::Current().Now(); }

}  // namespace Tindrel1EX::cloud_steps
