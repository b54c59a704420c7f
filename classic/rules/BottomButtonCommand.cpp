#include "classic/rules/BottomButtonCommand.h"

#include "classic/rules/Event.h"
#include "classic/rules/SingleSave.h"

namespace tindrel1 {

void BottomButtonCommand::Execute(int index, int /*ToggleNumber*/) {
    SingleSave& s = *SingleSave::Instance;
    if (index == 4) {
        s.switchNum = s.switchNum == 1 ? 10 : s.switchNum == 10 ? 100 : 1;
        BottomTextEvent::Trigger();
    }
    ResGetSpeedEvent::Trigger();
    ShowTextOnceEvent::Trigger();
    UpTextEvent::Trigger();
}

}  // namespace tindrel1
