#pragma once
// Registers the launcher's behaviours for scene files: "TapSDKController" and "SceneTitle".
// Safe to call more than once.

namespace launcher {

void RegisterLauncherComponents();

}  // namespace launcher
