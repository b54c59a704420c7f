// The status line, the action bar's captions and the unlock derivation (further lock entries,
// the levels of the three automatic upgrades, and which lock-controlled items show).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "classic/interface/RulesAccess.h"
#include "classic/interface/UIManager.h"
#include "classic/interface/Widgets.h"
#include "engine/Clock.h"
#include "platform/format/Format.h"

namespace tindrel1 {

using platform::format::Format;
using widgets::Entry;
using widgets::SetEntry;
using widgets::SetLabel;
using widgets::Show;

void UIManager::OnShowTopText() {
    const SingleSave& s = rules::Save();
    // Wraps like the 32-bit subtraction it is.
    const auto seconds = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint32_t>(Main::GetTimeStamp(engine::Clock::Current().Now())) -
                                   static_cast<std::uint32_t>(s.firstTimeStamp)));
    // Within the first second of a village no time has passed to be away from: all of it online
    // (the division would show "NaN" or an infinity).
    const float share = seconds == 0 ? 1.0f : static_cast<float>(s.onlineTime) / static_cast<float>(seconds);
    SetLabel(TopText, Format("Tindrel{0}年{1}月{2}日{3}时      在线{4:P0}", s.year, s.mon, s.day, s.hour, share));
}

void UIManager::OnShowBottomText() {
    const int n = rules::Save().switchNum;
    SetLabel(BottomText[0], "扩建");
    SetLabel(BottomText[1], "升级");
    SetLabel(BottomText[2], Format("加{0}人", n));
    SetLabel(BottomText[3], Format("减{0}人", n));
    SetLabel(BottomText[4], "切换");
}

namespace {

// Shows control i of a list when its lock entry passes; the pass stops at the shorter of the
// list (the scene's items) and the lock array.
template <class Control, class Shown>
void ShowByLocks(const std::vector<Control>& controls, const std::vector<int>& locks, Shown shown) {
    const std::size_t n = std::min(controls.size(), locks.size());
    for (std::size_t i = 0; i < n; ++i) Show(controls[i], shown(locks[i]));
}

bool Open(int entry) { return entry == 0; }
bool NotHidden(int entry) { return entry != 1; }

}  // namespace

void UIManager::OnUnLockEvent() {
    SingleSave& s = rules::Save();
    std::vector<int>& p200 = s.page200Lock;
    std::vector<int>& p210 = s.page210Lock;

    // Openings from the unlock list.
    if (Entry(p200, 0) == 2) SetEntry(p210, 0, 0);
    if (Entry(p200, 8) == 2) {
        SetEntry(p210, 1, 0);
        SetEntry(p210, 3, 0);
    }
    if (Entry(p200, 15) == 2) SetEntry(p210, 2, 0);
    if (Entry(p200, 23) == 2) {
        if (Entry(p200, 24) == 1) SetEntry(p200, 24, 0);
        if (Entry(p200, 25) == 1) SetEntry(p200, 25, 0);
    }
    if (Entry(p200, 23) == 2 && Entry(p200, 24) == 2 && Entry(p200, 25) == 2 && Entry(p200, 27) == 2)
        SetEntry(p200, 26, 0);
    if (Entry(p200, 18) == 2 && Entry(p200, 19) == 2 && Entry(p200, 27) == 1) SetEntry(p200, 27, 0);
    if (s.build32.Max > 8000 && Entry(p200, 28) == 1) SetEntry(p200, 28, 0);

    // Visibility, first pass.
    ShowByLocks(Page100Toggle, s.resLock100, NotHidden);
    ShowByLocks(Page110Toggle, s.resLock110, NotHidden);
    ShowByLocks(Page120Toggle, s.resLock120, NotHidden);
    ShowByLocks(Page130Toggle, s.resLock130, NotHidden);
    ShowByLocks(Page200Button, p200, Open);
    ShowByLocks(Page210Toggle, p210, Open);

    // Automatic upgrades: their levels follow the population and the territory (assigned, so
    // they go down as well as up). What this opens shows at the next unlock event.
    if (s.population >= 50) {
        SetEntry(p210, 4, 0);
        s.upgrade4.Level = static_cast<int>(std::sqrt(static_cast<float>(s.population / 50)));
    }
    const float q = std::log2(static_cast<float>(s.totalArea) / 10000.0f);
    if (q >= 0) {
        SetEntry(p210, 6, 0);
        s.upgrade6.Level = static_cast<int>(q);
    }
    const float q2 = std::log2(static_cast<float>(s.totalArea) / 10000.0f);
    if (q2 >= 0) {
        SetEntry(p210, 7, 0);
        s.upgrade7.Level = static_cast<int>(q2);
    }

    // Visibility, second pass.
    ShowByLocks(Page220Toggle, s.page220Lock, Open);
    ShowByLocks(Page400Item, s.page400Lock, Open);
}

}  // namespace tindrel1
