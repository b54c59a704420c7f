// A new world: two regions, five plots, four warehouses and three buildings.
#include "platform/store/SignedInAccount.h"
#include "v2_prototype/GameController.h"
#include "v2_prototype/IntMath.h"
#include "v2_prototype/V2Save.h"

namespace TindrelV2 {

void V2Save::NewData() {
    GameController::CRCCheck = true;
    GameController::TimeCheck = true;
    V2Save& save = *Instance;
    save.用户ID = platform::store::SignedInAccount().用户ID;
    save.用户名 = platform::store::SignedInAccount().用户名;

    // Both regions have size 0, so their area values (a negative rest included) follow from that.
    save.区域列表.emplace_back(0, 0, 0);
    save.区域列表.emplace_back(1, 1000, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        区域& region = save.区域列表[i];
        region.AreaUsed = WrappingAdd(region.AreaUsed, 1000);
        region.AreaRest = WrappingAdd(region.AreaRest, -1000);
    }

    AddDikuai();
    AddBuild();
    save.地块列表[0].Amount = WrappingAdd(save.地块列表[0].Amount, 20);
}

void V2Save::AddDikuai() {
    auto& plots = Instance->地块列表;
    plots.emplace_back(0, 1, 0, 0, 10);
    plots.emplace_back(0, 1, 1, 0, 10);
    plots.emplace_back(0, 1, 2, 0, 10);
    plots.emplace_back(1, 1, 3, 1000, 100);
    plots.emplace_back(1, 1, 4, 1000, 100);
}

void V2Save::AddBuild() {
    auto& stores = Instance->仓库列表;
    for (int id = 0; id < 4; ++id) stores.emplace_back(0, id, 1, 10, 1000);
    // No building of kind 0 (仓库): the warehouses above are the stores.
    auto& buildings = Instance->建筑列表;
    for (int id = 1; id < 4; ++id) buildings.emplace_back(1, id, 10);
}

}  // namespace TindrelV2
