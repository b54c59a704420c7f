#pragma once
// The eight achievement ladders and their grant at every start. The level reached of kind k is
// MySave::Instance->Achievements[k].Level; levels rise only here, once per container build.

#include <string>
#include <vector>

#include "platform/arch/Architecture.h"

namespace Tindrel1EX {

class MySave;

// Names the system in the container; it has no operations.
class IAchievementSystem {
public:
    virtual ~IAchievementSystem() = default;
};

class AchievementSystem : public platform::arch::AbstractSystem, public IAchievementSystem {
public:
    // Achieves[k][l]: the measure kind k must reach for level l + 1.
    static const std::vector<std::vector<int>> Achieves;
    // AchievePointGet[k][l]: points granted on reaching level l + 1 (at least as long as Achieves[k]).
    static const std::vector<std::vector<int>> AchievePointGet;
    // Message-log texts of the grants, by kind; the points follow.
    static const std::vector<std::string> GrantTexts;

    // The measure of kind k on a record (seconds, days, area, counts and sums).
    static long long Measure(const MySave& save, int kind);

protected:
    void OnInit() override;

private:
    void GrantKind(MySave& save, int kind);
};

}  // namespace Tindrel1EX
