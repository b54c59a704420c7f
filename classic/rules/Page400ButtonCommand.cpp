#include "classic/rules/Page400ButtonCommand.h"

#include "classic/rules/Event.h"

namespace tindrel1 {

void Page400ButtonCommand::Execute(int /*index*/, int /*ToggleNumber*/) {
    VicChanceCalcEvent::Trigger();
    ShowTextOnceEvent::Trigger();
}

}  // namespace tindrel1
