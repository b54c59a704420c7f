#pragma once
// The V2 architecture container: one per run, built at the first fetch of a system. Its
// registration step logs a banner and registers the time system, whose initialisation follows.

#include "platform/arch/Architecture.h"

namespace TindrelV2 {

class V2Global : public platform::arch::Architecture<V2Global> {
protected:
    // Registers ITimeSystem.
    void Init() override;
};

}  // namespace TindrelV2
