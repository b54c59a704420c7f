#pragma once
// Small helpers of the classic interface: label objects, showing and hiding, the lock arrays.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Graphics.h"

namespace tindrel1::widgets {

// Sets the text of the label object's Text.
inline void SetLabel(engine::GameObject* label, std::string text) {
    label->GetComponent<engine::ui::Text>()->SetText(std::move(text));
}

// Sets entry i of a label list; a list shorter than the scene's lock array has no entry i.
inline void SetLabel(const std::vector<engine::GameObject*>& labels, std::size_t i, std::string text) {
    if (i < labels.size()) SetLabel(labels[i], std::move(text));
}

inline void Show(engine::GameObject* object, bool shown) { object->SetActive(shown); }

template <class Component>
void Show(Component* control, bool shown) {
    control->gameObject().SetActive(shown);
}

// Entry i of a lock array; a damaged save's shorter array reads as closed (-1).
inline int Entry(const std::vector<int>& locks, std::size_t i) { return i < locks.size() ? locks[i] : -1; }

// Sets entry i when the array has it.
inline void SetEntry(std::vector<int>& locks, std::size_t i, int value) {
    if (i < locks.size()) locks[i] = value;
}

}  // namespace tindrel1::widgets
