#pragma once
// Registers the interface behaviours that chapter two's bootstrap adds by name: "T2UIManager" and
// "T2FightManager". Safe to call more than once.

namespace tindrel2 {

void RegisterChapterTwoInterfaceComponents();

}  // namespace tindrel2
