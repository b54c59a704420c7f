#pragma once
// The scene the program opens first (the player's way into the game starts here).

namespace tindrel::app {

inline constexpr const char* kStartScene = "SceneStart";

}  // namespace tindrel::app
