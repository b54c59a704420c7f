/*
 * Passes the frame tick on to the OnUpdate list unless it is empty.
 */
#include "v2_prototype/TimeSystemMono.h"

namespace TindrelV2 {

void TimeSystemMono::Update() {
    if (OnUpdate.Count() > 0) OnUpdate.Invoke();
}

}  // namespace TindrelV2
