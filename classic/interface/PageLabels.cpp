// The full redraw and the labels of the unlock list, the upgrade list, the device list and the
// army page. Every label is written whether its page shows or not.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classic/interface/RulesAccess.h"
#include "classic/interface/UIManager.h"
#include "classic/interface/Widgets.h"
#include "platform/format/Format.h"

namespace tindrel1 {

using platform::format::Format;
using platform::format::ToString;
using widgets::SetLabel;

void UIManager::OnShowTextOnce() {
    // The rules copy the head counts into the houses and camps first; every label reads them.
    Event<CalcHumAmountEvent>::Trigger();
    ShowPage100Text();
    ShowPage110Text();
    ShowPage120Text();
    ShowPage130Text();
    ShowPage200Text();
    ShowPage210Text();
    ShowPage220Text();
    ShowPage400Text();
    ShowDetailText();
}

namespace {

// One entry of the unlock list: a format, the name of what it unlocks, and its placeholders in
// order, each a resource name (res number) or a cost (multiple of the price unit).
struct Piece {
    bool cost;
    int value;
};
constexpr Piece R(int res) { return {false, res}; }
constexpr Piece U(int times) { return {true, times}; }

enum class Named { Build, People, Area };

struct UnlockRow {
    const char* format;
    Named kind;
    int number;
    std::vector<Piece> pieces;
};

constexpr const char* kA = "解锁：{0}\n{1} {2}各{3}";
constexpr const char* kB = "解锁：{0}\n{1} {2} {3}各{4}";
constexpr const char* kC = "解锁：{0}\n{1}{2}{3} {4}{5}";
constexpr const char* kD = "解锁：{0}\n{1} {2} {3}{4}";
constexpr const char* kE = "解锁：{0}\n{1}{2}{3}{4}{5}";
constexpr const char* kF = "解锁：{0}\n{1}{2}{3}";
constexpr const char* kG = "解锁：{0}\n{1}{2} {3}{4}";
constexpr const char* kH = "[设备]：{0}\n{1}{2}{3}{4}{5}";
constexpr const char* kI = "解锁：{0}探索\n{1}{2}{3}{4}";

// Entries 0 to 28; entry 26 has the fixed text "未知" (format null).
const std::vector<UnlockRow>& UnlockRows() {
    static const std::vector<UnlockRow> rows = {
        {kA, Named::Build, 5, {R(1), R(2), U(2)}},
        {kB, Named::Build, 10, {R(3), R(4), R(5), U(2)}},
        {kA, Named::Build, 11, {R(4), R(5), U(2)}},
        {kA, Named::Build, 12, {R(2), R(5), U(2)}},
        {kA, Named::Build, 13, {R(11), R(5), U(2)}},
        {kA, Named::Build, 14, {R(12), R(5), U(2)}},
        {kB, Named::Build, 15, {R(1), R(2), R(5), U(2)}},
        {kA, Named::People, 80, {R(1), R(2), U(3)}},
        {kA, Named::People, 81, {R(1), R(2), U(10)}},
        {kB, Named::Build, 20, {R(3), R(4), R(5), U(80)}},
        {kB, Named::Build, 21, {R(3), R(4), R(5), U(80)}},
        {kC, Named::Build, 22, {R(3), R(4), U(80), R(11), U(20)}},
        {kC, Named::Build, 23, {R(21), R(22), U(3), R(11), U(20)}},
        {kD, Named::Build, 24, {R(21), R(22), R(23), U(3)}},
        {kE, Named::Build, 25, {R(21), R(22), R(23), R(24), U(3)}},
        {kF, Named::People, 82, {R(1), R(2), U(100)}},
        {kG, Named::Build, 30, {R(25), U(20), R(21), U(200)}},
        {kG, Named::Build, 31, {R(25), U(20), R(5), U(300)}},
        {kG, Named::Build, 32, {R(25), U(20), R(24), U(20)}},
        {kE, Named::Build, 33, {R(25), R(24), U(20), R(32), U(2)}},
        {kE, Named::Build, 34, {R(25), R(24), U(20), R(33), U(1)}},
        {kE, Named::Build, 35, {R(25), R(24), U(20), R(34), U(2)}},
        {kF, Named::People, 83, {R(1), R(2), U(400)}},
        {kH, Named::Build, 90, {R(25), U(20), R(32), R(33), U(2)}},
        {kH, Named::Build, 91, {R(25), U(20), R(32), R(33), U(2)}},
        {kH, Named::Build, 92, {R(25), U(20), R(32), R(33), U(2)}},
        {nullptr, Named::Build, 0, {}},
        {kH, Named::Build, 93, {R(25), U(20), R(32), R(33), U(2)}},
        {kI, Named::Area, 4, {R(32), U(80), R(33), U(20)}},
    };
    return rows;
}

std::string UnlockLabel(SingleSave& s, const UnlockRow& row, int u) {
    if (!row.format) return "未知";
    std::array<std::string, 6> args;
    switch (row.kind) {
        case Named::Build: args[0] = rules::Building(s, row.number).Name; break;
        case Named::People: args[0] = rules::Soldiers(s, row.number - 80).Name; break;
        case Named::Area: args[0] = rules::Area(s, row.number).Name; break;
    }
    for (std::size_t i = 0; i < row.pieces.size(); ++i) {
        const Piece& p = row.pieces[i];
        args[i + 1] = p.cost ? ToString(static_cast<std::int32_t>(p.value * u)) : rules::Resource(s, p.value).Name;
    }
    return Format(row.format, args[0], args[1], args[2], args[3], args[4], args[5]);
}

}  // namespace

void UIManager::ShowPage200Text() {
    SingleSave& s = rules::Save();
    const auto& rows = UnlockRows();
    for (std::size_t i = 0; i < rows.size(); ++i) SetLabel(Page200Text, i, UnlockLabel(s, rows[i], unLockNum));
}

void UIManager::ShowPage210Text() {
    SingleSave& s = rules::Save();
    for (int i = 0; i < 8; ++i) {
        const UpgradeData& up = rules::Upgrade(s, i);
        SetLabel(Page210Text, static_cast<std::size_t>(i), Format("[{0}] Lv{1}", up.Name, up.Level));
    }
}

void UIManager::ShowPage220Text() {
    SingleSave& s = rules::Save();
    for (int i = 0; i < 4; ++i) {
        const BuildData& d = rules::Building(s, 90 + i);
        SetLabel(Page220Text, static_cast<std::size_t>(i), Format("[{0}]\n{1}/{2}", d.Name, d.Amount, d.Max));
    }
}

namespace {

// Army strength against area k: the area's own soldier class at full weight, every other class
// by one D-th of its idle soldiers (D from the sharing upgrade); area 4 counts every class fully.
// Summed in class order in single precision, as the rules compute the victory chance from it.
float Strength(SingleSave& s, int k) {
    const int level = s.upgrade3.Level;
    const int divisor = level == 0 ? 99999 : 16 - level;
    float sum = 0;
    for (int j = 0; j < 4; ++j) {
        const int idle = rules::Soldiers(s, j).Idle;
        const int counted = (j == k || k == 4) ? idle : divisor == 0 ? 0 : idle / divisor;
        sum += rules::People(s, j).WorkSpeed * static_cast<float>(counted);
    }
    return sum;
}

constexpr const char* kAreaProduces[] = {"生产清水食物", "生产木头", "生产石头", "生产铁矿", "生产零件"};

}  // namespace

void UIManager::ShowPage400Text() {
    SingleSave& s = rules::Save();
    const std::string& water = s.res1.Name;
    const std::string& food = s.res2.Name;
    const std::string& weapons = s.res13.Name;
    const std::string& armour = s.res14.Name;
    // Training: the price grows with the camp's head count.
    struct Training {
        double gear, supplies;
    };
    const Training training[] = {{1, 10}, {5, 50}, {20, 200}, {100, 1000}};
    for (int j = 0; j < 4; ++j) {
        const HumanData& soldiers = rules::Soldiers(s, j);
        const double count = rules::Building(s, 80 + j).Amount;
        const std::string& from = rules::People(s, j).Name;
        std::string text =
            j == 0 ? Format("{0}：{1}人\n训练需要：{2}1，{3}{4}{1} {5}{6}{7}", soldiers.Name, count, from, weapons,
                            armour, water, food, count * training[0].supplies)
                   : Format("{0}：{1}人\n训练需要：{2}1，{3}{4}{5} {6}{7}{8}", soldiers.Name, count, from, weapons,
                            armour, count * training[j].gear, water, food, count * training[j].supplies);
        SetLabel(Page400Text, static_cast<std::size_t>(2 * j), std::move(text));
    }
    const double chances[] = {s.VicChance0, s.VicChance1, s.VicChance2, s.VicChance3, s.VicChance4};
    for (int k = 0; k < 5; ++k) {
        const FightData& area = rules::Area(s, k);
        double chance = chances[k] / 10000;
        if (k == 4) chance = std::min(chance, 1.0);  // the castle never shows above 100 per cent
        const std::string format = std::string("{0}：Lv{1}    ") + kAreaProduces[k] + "\n{2} VS {3:#}   {4:P}";
        SetLabel(Page400Text, static_cast<std::size_t>(2 * k + 1),
                 Format(format, area.Name, area.Level, Strength(s, k), area.CurrentNum, chance));
    }
}

}  // namespace tindrel1
