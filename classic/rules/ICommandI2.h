#pragma once
// The four button commands of the classic chapter. Each is a value without fields: the interface
// makes a fresh one for every press and calls Execute(pressed button or list entry, selected item).

namespace tindrel1 {

class ICommandI2 {
public:
    virtual ~ICommandI2() = default;
    virtual void Execute(int index, int ToggleNumber) = 0;
};

}  // namespace tindrel1
