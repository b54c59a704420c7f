/*
 * Fills the container with one storage utility, one model and three systems. Each is filed under
 * its interface type, so a lookup such as GetSystem<ITimeSystem>() names the interface and not the
 * class behind it.
 */
#include "remake/core/Tindrel1EX.h"

#include <memory>

#include "engine/Debug.h"
#include "remake/core/AchievementSystem.h"
#include "remake/core/GameModel.h"
#include "remake/core/Storage.h"
#include "remake/core/TimeSystem.h"
#include "remake/core/UpgradeSystem.h"

namespace Tindrel1EX {

void Tindrel1EX::Init() {
    engine::Debug::Log("========注册模块========");
    RegisterUtility<IStorage>(std::make_shared<Storage>());
    RegisterModel<IGameModel>(std::make_shared<GameModel>());
    RegisterSystem<ITimeSystem>(std::make_shared<TimeSystem>());
    RegisterSystem<IAchievementSystem>(std::make_shared<AchievementSystem>());
    RegisterSystem<IUpgradeSystem>(std::make_shared<UpgradeSystem>());
}

}  // namespace Tindrel1EX
