#pragma once
// Moving people between the 24 buildings (index = tier x 6 + row; row 0 is the tier's
// population building: Worker idle people, Amount head count, Max room).
//
// - BuildAddCommand(row): row 0 promotes one person into the selected tier (through
//   BuildAddCommandVillager with its message on); rows 1 to 5 move GameModel::AddNum
//   idle people of the tier into an unlocked producer, all or nothing.
// - BuildSubCommand(row): rows 1 to 5 move AddNum workers back (no level test); row 0 demotes one
//   idle person to the tier below when it has room and demotion is switched on.
// - BuildAddCommandVillager(k, msg): promotion into population building 6, 12 or 18, priced from
//   the target tier's head count before the move. A refusal shows its price text when msg is set.
// The tier is GameModel::LeftTogNum when the command runs. Every test runs before any change;
// refusals change nothing and only the promotion may show a message.

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class BuildAddCommand : public platform::arch::AbstractCommand {
public:
    explicit BuildAddCommand(int i) : ID(i) {}
    int ID;

protected:
    void OnExecute() override;
};

class BuildSubCommand : public platform::arch::AbstractCommand {
public:
    explicit BuildSubCommand(int i) : ID(i) {}
    int ID;

protected:
    void OnExecute() override;
};

class BuildAddCommandVillager : public platform::arch::AbstractCommand {
public:
    BuildAddCommandVillager(int i, bool msg) : trueID(i), MSG(msg) {}
    int trueID;
    bool MSG;

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
