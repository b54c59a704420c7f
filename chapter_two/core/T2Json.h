#pragma once
// Chapter two's five data tables, read from text assets when the behaviour is created (second of
// the chapter's behaviours) and held for the whole run.
//
// - Tables load in the order villager, building, resource, unlock, upgrade; each asset is one
//   JSON array of row objects, kept in file order.
// - The rows are shared, not copied: the rate update writes GetSpeed and CostSpeed on reslist and
//   every reader sees them at once.
// - Tables the rules cannot run on are refused as a whole, with an error naming the table and
//   the row: too few rows for the lookups by position (21 villager levels, 11 buildings, 9
//   resources) and values the rules divide by that are 0 (a building's BaseWorkAmount or AddNum,
//   a resource's WorkAmount, upgrade 1's promotion ratio, upgrade 3's storage per area, upgrade
//   5's discount of -20). Refused tables leave every list empty and ready() false; the
//   controller then neither plays nor saves.

#include <stdexcept>
#include <string>
#include <vector>

#include "chapter_two/core/T2Tables.h"
#include "foundation/SingletonMono.h"

namespace tindrel2 {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class T2Json : public foundation::SingletonMono<T2Json> {
public:
    static inline const std::string villagerpath = "JSdata/VillagerJson";
    static inline const std::string buildpath = "JSdata/BuildJson";
    static inline const std::string respath = "JSdata/ResJson";
    static inline const std::string unlockpath = "JSdata/UnlockJson";
    static inline const std::string upgradepath = "JSdata/UpgradeJson";

    std::string villagerAsset, buildAsset, resAsset, unlockAsset, upgradeAsset;
    std::vector<VillagerJson> villagerlist;
    std::vector<BuildJson> buildlist;
    std::vector<ResJson> reslist;
    std::vector<UnlockJson> unlocklist;
    std::vector<UpgradeJson> upgradelist;

    void Awake() override;

    // Parses the five texts into the lists and checks them; throws TableError (lists empty).
    void LoadFromTexts(std::string villager, std::string build, std::string res, std::string unlock,
                       std::string upgrade);
    bool ready() const { return ready_; }
    // Why the tables were refused, naming the table ("数据表BuildJson第3行：AddNum为0"); empty
    // while they are ready or not yet loaded.
    const std::string& refusal() const { return refusal_; }

    // The upgrade row of that ID and level, or null.
    const UpgradeJson* FindUpgrade(int id, int lv) const;

    // Checks what the rules need of loaded lists; throws TableError naming table and row.
    static void Check(const std::vector<VillagerJson>& villagers, const std::vector<BuildJson>& builds,
                      const std::vector<ResJson>& res, const std::vector<UpgradeJson>& upgrades);

private:
    void Clear();
    bool ready_ = false;
    std::string refusal_;
};

}  // namespace tindrel2
