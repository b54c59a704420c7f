/*
 * Registers the interface manager and the fight manager under fixed names, which must happen
 * before the bootstrap adds them by name.
 */
#include "chapter_two/interface/ChapterTwoInterfaceComponents.h"

#include "chapter_two/interface/T2FightManager.h"
#include "chapter_two/interface/T2UIManager.h"
#include "engine/ComponentRegistry.h"

namespace tindrel2 {

void RegisterChapterTwoInterfaceComponents() {
    engine::ComponentRegistry::Register<T2UIManager>("T2UIManager");
    engine::ComponentRegistry::Register<T2FightManager>("T2FightManager");
}

}  // namespace tindrel2
