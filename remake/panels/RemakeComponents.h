#pragma once
// Registers the remake's behaviours that scene files name ("Tindrel1EXController") and installs
// the scene's interface (the panels) in its bootstrap.

namespace Tindrel1EX {

void RegisterRemakeComponents();

}  // namespace Tindrel1EX
