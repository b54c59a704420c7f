#pragma once
// The device commands, sent by the device panel's buttons with a device index (0 to 3).
//
// - MachineExCommand(d): builds one more unit of device d. It costs (units built x 1000 + 1000)
//   each of 建材, 零件 and 机械 (buildings 16, 20, 21) and 1000 free territory; the unit adds
//   room for one worker and shows the row's add and remove buttons. A refusal takes nothing and
//   shows one message for every missing item.
// - MachineAddCommand(d): puts one idle person of the device's tier on it. Devices 0 and 3 burn
//   燃料 (building 23) and refuse with a log line below 10 of it; no idle person or a full device
//   refuse silently.
// - MachineSubCommand(d): takes one worker off and makes the person idle again.

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class MachineExCommand : public platform::arch::AbstractCommand {
public:
    explicit MachineExCommand(int i) : ID(i) {}
    int ID;

protected:
    void OnExecute() override;
};

class MachineAddCommand : public platform::arch::AbstractCommand {
public:
    explicit MachineAddCommand(int i) : ID(i), allow(true) {}
    int ID;
    bool allow;

protected:
    void OnExecute() override;
};

class MachineSubCommand : public platform::arch::AbstractCommand {
public:
    explicit MachineSubCommand(int i) : ID(i) {}
    int ID;

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
