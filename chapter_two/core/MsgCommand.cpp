/*
 * Looks up the on-screen log on each call, so a command object never holds a stale pointer to it.
 */
#include "chapter_two/core/MsgCommand.h"

#include "chapter_two/core/T2MSGManager.h"
#include "engine/Debug.h"

namespace tindrel2 {

void MsgCommand::Execute(const std::string& s) const {
    if (T2MSGManager* log = T2MSGManager::Instance()) {
        log->AddMsg(s);
        return;
    }
    engine::Debug::Log(s);
}

}  // namespace tindrel2
