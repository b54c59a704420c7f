#pragma once
// Expanding buildings.
//
// - BuildExCommand(row): the expand button of a row of the selected tier: a locked building is
//   unlocked (BuildUnlockCommand), a producer's cap raised (BuildExCommand2), a house enlarged
//   (BuildExCommandHouse, only with at least 1 free territory, else "空余领土不足").
// - BuildExCommand2(k): a producer pays its cap x BuildExCost from its own stock, its cap grows
//   by the single-precision 1.03 and free territory falls by 3 % of the new cap (single-precision
//   0.03); the land test uses the cap before. Too little land (or not a producer) switches the
//   building's automatic expansion off, button press or not.
// - BuildExCommandHouse(k, msg): a house of building 0, 6, 12 or 18 pays room x its price in two
//   resources, then Build0Ex adds one room and one level and uses one unit of land. It does not
//   test land itself. A refusal shows its price only when msg is set; a success always shows.

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class BuildExCommand : public platform::arch::AbstractCommand {
public:
    explicit BuildExCommand(int i) : ID(i) {}
    int ID;

protected:
    void OnExecute() override;
};

class BuildExCommand2 : public platform::arch::AbstractCommand {
public:
    explicit BuildExCommand2(int i) : trueID(i) {}
    int trueID;

    // The single-precision constants widened to double, as the rule uses them.
    static constexpr double kLandFactor = static_cast<double>(0.03f);
    static constexpr double kGrowthFactor = static_cast<double>(1.03f);

protected:
    void OnExecute() override;
};

class BuildExCommandHouse : public platform::arch::AbstractCommand {
public:
    BuildExCommandHouse(int i, bool msg) : trueID(i), MSG(msg) {}
    int trueID;
    bool MSG;

    // One house expansion of trueID: room and level +1, one unit of land, its message box.
    void Build0Ex();

protected:
    void OnExecute() override;
};

}  // namespace Tindrel1EX
