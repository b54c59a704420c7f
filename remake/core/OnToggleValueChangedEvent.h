#pragma once
// An event class of the remake's message layer that no code sends or listens to.

namespace Tindrel1EX {

class OnToggleValueChangedEvent {
public:
    OnToggleValueChangedEvent() = default;
};

}  // namespace Tindrel1EX
