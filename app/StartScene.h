#pragma once
// The scene the program opens first (the player's way into the game starts here), and a start in
// another scene (--scene).
//
// Rules:
// - No scene asked for: the first scene.
// - A scene that keeps the player's village under the signed-in account but has no sign-in of
//   its own (chapter two) is reached through the first scene: with the account the store
//   remembers it opens at once, otherwise after the first scene's sign-in and real-name check.
// - Any other scene opens directly (development starts, the UI demo).
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace tindrel::app {

inline constexpr const char* kStartScene = "SceneStart";

// Builds the first scene for a start that asks for `asked`; false when no such scene exists.
bool OpenStartScene(engine::Engine& engine, const std::optional<std::string>& asked);

}  // namespace tindrel::app
