// Main: saving that stops or fails, told to the player in the message log.
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "classic/rules/TimedLine.h"

namespace tindrel1 {

void Main::StopSaving(std::string_view line) {
    if (!SaveCheck) return;
    SaveCheck = false;
    PostTimed(line);
}

void Main::AutoSave() {
    if (SingleSave::Save()) {
        // Saving works again: a later refusal before leaving is told afresh.
        writeFailureTold_ = false;
        leavingRefusalTold_ = false;
        return;
    }
    // A save refused because saving stopped was told when it stopped.
    if (!SaveCheck || writeFailureTold_) return;
    writeFailureTold_ = true;
    PostTimed("{0:T} 存档写入失败，未能保存！");
}

bool Main::SaveBeforeLeaving() {
    if (SingleSave::Save()) return true;
    if (leavingRefusalTold_) return true;
    leavingRefusalTold_ = true;
    PostTimed(SaveCheck ? "{0:T} 存档写入失败，未能保存！再按一次不保存离开"
                        : "{0:T} 存档已停止，未能保存！再按一次不保存离开");
    return false;
}

void Main::OnExitGame() {
    if (SaveBeforeLeaving()) Quit();
}

}  // namespace tindrel1
