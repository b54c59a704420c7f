/*
 * Fills the saved building list up to the table's rows at start, then lets AddBuild move land from
 * Area[1] to Area[2] and the building, keeping the sum of both areas.
 */
#include "chapter_two/core/T2CtrBuild.h"

#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"

namespace tindrel2 {

void T2CtrBuild::Awake() {
    SingletonMono::Awake();
    if (Instance() != this) return;
    InitBuildList();
}

void T2CtrBuild::InitBuildList() {
    T2Save& save = *T2Save::Instance;
    const auto& rows = T2Json::Instance()->buildlist;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int key = static_cast<int>(k);
        // Only absent keys are added, so saved buildings keep their land and level; the name alone
        // is refreshed.
        if (save.BuildList.size() < k + 1 && !save.BuildList.contains(key)) save.BuildList.add(key, BuildData{});
        if (BuildData* b = save.Build(key)) b->Name = rows[k].Name;
    }
}

void T2CtrBuild::AddBuild(BuildName buildname, int area) {
    T2Save& save = *T2Save::Instance;
    BuildData* b = save.Build(static_cast<int>(buildname));
    if (!b || save.Area[1] < area) return;
    save.Area[1] -= area;
    save.Area[2] += area;
    b->Locked = false;
    b->Area += area;
}

}  // namespace tindrel2
