/*
 * Fills the engine's component registry in one call, mostly through one function per library, so
 * it has to run before any scene or template file that names these types is loaded.
 */
#include "app/Components.h"

#include "app/UiDemo.h"
#include "classic/interface/Register.h"
#include "classic/rules/AutoAddScripts.h"
#include "chapter_two/core/ChapterTwoComponents.h"
#include "chapter_two/interface/ChapterTwoInterfaceComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Register.h"
#include "launcher/Register.h"
#include "remake/panels/RemakeComponents.h"
#include "v2_prototype/V2Components.h"

namespace tindrel::app {

void RegisterAllComponents() {
    engine::ui::RegisterUiComponents();
    // UiDemo comes from the program itself and not from a library, so it is registered directly.
    engine::ComponentRegistry::Register<UiDemo>("UiDemo");
    launcher::RegisterLauncherComponents();
    Tindrel1EX::RegisterRemakeComponents();
    tindrel1::RegisterClassicRulesComponents();
    tindrel1::RegisterClassicInterfaceComponents();
    tindrel2::RegisterChapterTwoComponents();
    tindrel2::RegisterChapterTwoInterfaceComponents();
    TindrelV2::RegisterV2Components();
    // The game's libraries register their behaviours here as they arrive.
}

}  // namespace tindrel::app
