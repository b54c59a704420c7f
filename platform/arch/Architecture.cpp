#include "platform/arch/Architecture.h"

namespace platform::arch {

void IArchitecture::Build() {
    Init();
    // From here a new registration initialises at once; the copies hold the registration step's.
    built_ = true;
    const auto models = models_;
    const auto systems = systems_;
    for (const auto& m : models) m.part->Init();
    for (const auto& s : systems) s.part->Init();
}

}  // namespace platform::arch
