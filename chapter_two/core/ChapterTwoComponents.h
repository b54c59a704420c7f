#pragma once
// Registers the chapter-two behaviour that scene files name ("T2AutoAdd").

namespace tindrel2 {

void RegisterChapterTwoComponents();

}  // namespace tindrel2
