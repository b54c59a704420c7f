// Main: the player's cloud record.
#include "classic/rules/Main.h"
#include "engine/Debug.h"

namespace tindrel1 {

// The cloud record comes with the army and unlocks; for now a start only says it would connect.
void Main::CheckLC() { engine::Debug::Log("========连接Tap数据库========"); }

}  // namespace tindrel1
