/*
 * Ties the name T2AutoAdd to its class, so that the component registry can create it.
 */
#include "chapter_two/core/ChapterTwoComponents.h"

#include "chapter_two/core/T2AutoAdd.h"
#include "engine/ComponentRegistry.h"

namespace tindrel2 {

void RegisterChapterTwoComponents() { engine::ComponentRegistry::Register<T2AutoAdd>("T2AutoAdd"); }

}  // namespace tindrel2
