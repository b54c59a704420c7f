#pragma once
// Registers the remake's behaviours that scene files name ("Tindrel1EXController").

namespace Tindrel1EX {

void RegisterRemakeComponents();

}  // namespace Tindrel1EX
