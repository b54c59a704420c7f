#pragma once
// A count of the changes to what the scene shows, so that whatever is rebuilt from the scene
// (the published UI tree) can skip the work on a frame where nothing changed.
//
// Rules:
// - The engine counts objects made, destroyed, moved, shown, hidden or renamed, components added
//   or removed, scene loads and screen size changes; the UI counts every property set to a new
//   value (engine/ui/Tracked.h) and every text, value and state its controls change.
// - Setting a value it already has is no change. Main thread only, like the rest of the engine.

#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t sceneChanges = 1;
}

inline std::uint64_t SceneChangeCount() { return detail::sceneChanges; }
inline void NoteSceneChange() { ++detail::sceneChanges; }

}  // namespace engine
