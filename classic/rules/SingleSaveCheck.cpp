// Numbers no classic village can reach: such a record is not played (SingleSave::Problem).
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "classic/rules/SingleSave.h"
#include "platform/json/Record.h"

namespace tindrel1 {

namespace {

// Far beyond any stock, overflow, counter or room a village builds up (caps stay below the
// territory, a 32-bit number, and the counters grow by seconds), yet short of where doubles
// stop counting whole numbers.
constexpr double kMostReachable = 1e15;

// Whole numbers that count something (people, workers, levels, seconds, land): never negative.
bool IsCount(std::string_view name) {
    for (std::string_view count :
         {"Sum", "Idle", "Level", "population", "humComingNum", "totalArea", "onlineTime", "offlineTime"})
        if (name == count) return true;
    return name.starts_with("Build");  // workers in the tier's producers
}

struct Checker {
    std::string where;    // of the field being walked
    std::string problem;  // the first found

    template <class F>
    void field(std::string_view name, const F& value) {
        if (!problem.empty()) return;
        const std::string at = where.empty() ? std::string(name) : where + "." + std::string(name);
        if constexpr (std::is_floating_point_v<F>) {
            if (!std::isfinite(value)) problem = at + "不是有限数";
            // The enemy strength is recomputed from its level at every start.
            else if (std::fabs(value) > kMostReachable && name != "CurrentNum") problem = at + "超出范围";
            else if (value < 0 && (name == "humComingCount" || name == "humComingCountMax")) problem = at + "为负数";
        } else if constexpr (std::is_same_v<F, int>) {
            if (value < 0 && IsCount(name)) problem = at + "为负数";
        } else if constexpr (platform::json::Record<F>) {
            Checker inner{at, {}};
            platform::json::walk(value, inner);
            problem = inner.problem;
        }
    }
};

}  // namespace

std::string SingleSave::Problem(const SingleSave& save) {
    Checker checker;
    platform::json::walk(save, checker);
    return checker.problem;
}

}  // namespace tindrel1
