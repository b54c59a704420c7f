#pragma once
// The remake's architecture container. Built on first use (the bootstrap's fetch of the time
// system): the registration step below, then GameModel's initialisation, then those of
// TimeSystem, AchievementSystem and UpgradeSystem, in that order. It lives for the whole run.

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class Tindrel1EX : public platform::arch::Architecture<Tindrel1EX> {
protected:
    // Registers IStorage, IGameModel, ITimeSystem, IAchievementSystem, IUpgradeSystem.
    void Init() override;
};

}  // namespace Tindrel1EX
