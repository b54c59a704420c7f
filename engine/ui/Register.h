#pragma once
// Registers the UI component types for scene and template files ("RectTransform", "Text", ...).
// Safe to call more than once.

namespace engine::ui {

void RegisterUiComponents();

}  // namespace engine::ui
