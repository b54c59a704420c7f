// Start-up, first frame, quit and list alignment of the chapter-two controller.
#include "chapter_two/core/T2Controller.h"

#include <algorithm>

#include "chapter_two/core/Event.h"
#include "chapter_two/core/SaturatingInt.h"
#include "chapter_two/core/T2CtrBuild.h"
#include "chapter_two/core/T2CtrVillager.h"
#include "chapter_two/core/T2Json.h"
#include "chapter_two/core/T2Save.h"
#include "chapter_two/core/T2UIStatics.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "platform/format/Format.h"

namespace tindrel2 {

using engine::Debug;
using platform::format::Format;

namespace {
void Post(const std::string& text) { T2UIStatics::MC.Execute(text); }
}  // namespace

// Decides whether play may start. A refused start returns with gaming still false and leaves its
// reason in refusedStart_, which Start posts because crcCheck is false.
void T2Controller::Awake() {
    SingletonMono::Awake();
    // A second copy of the chapter is on its way out: leave the live record alone.
    if (Instance() != this) return;
    // Registered only after the instance test, so a second copy never answers the exit event with
    // a save of its own.
    ExitGameEvent::Register(this, &T2Controller::OnExitGame);
    T2Save::Init();
    const T2Json* tables = T2Json::Instance();
    if (!tables || !tables->ready()) {
        Debug::LogError("第二章数据表未能读取：不开始游戏，也不保存");
        refusedStart_ = (tables && !tables->refusal().empty() ? tables->refusal() : std::string("数据表未能读取")) +
                        "，无法开始游戏";
        return;
    }
    const engine::DateTime now = engine::Clock::Current().Now();
    if (engine::File::Exists(T2Save::FilePath())) {
        newGame = false;
        switch (T2Save::LoadData()) {
            case T2Save::LoadResult::Passed: break;
            case T2Save::LoadResult::Failed: return;  // the check's own case: the first frame says so
            case T2Save::LoadResult::Unreadable: refusedStart_ = "存档无法读取"; return;
            case T2Save::LoadResult::Refused:
                refusedStart_ = "存档版本" + std::to_string(T2Save::Instance->version) + "无法读取";
                return;
        }
        if (!crcCheck) return;
        T2Save& loaded = *T2Save::Instance;
        // The lists must match the tables before the clock and rates work on them, so this comes
        // before gaming is set.
        InitList();
        gaming = true;
        const int stamp = GetTimeStamp(now);
        // The gap has to be taken before lastTimeStamp is overwritten below, or the absence would
        // be lost. A negative gap means the clock was set back; ClockError then withdraws the
        // trust, so OnExitGame will not write this record.
        timedelta = SaturatingSub(stamp, loaded.lastTimeStamp);
        BankAbsence(timedelta);
        loaded.lastTimeStamp = stamp;
        DateCalc();
        if (timedelta < 0) ClockError();
        return;
    }
    T2Save::NewData();
    InitList();
    T2Save& save = *T2Save::Instance;
    save.firstTimeStamp = GetTimeStamp(now);
    save.lastTimeStamp = save.firstTimeStamp;
    timedelta = 1;
    save.创建时间 = platform::format::ToString(now);
    gaming = true;
    crcCheck = true;
    // Tested after both flags are set, because ClockError has to clear them again; a negative
    // stamp is a clock before the epoch.
    if (save.firstTimeStamp < 0) ClockError();
}

void T2Controller::ClockError() {
    gaming = false;
    crcCheck = false;
    Post("系统时间错误");
}

// The cap applies to each absence, not to the sum: with a maximum of 3600, a gap of 5000 adds 3600
// and a gap of 50 adds 50.
void T2Controller::BankAbsence(int gap) {
    T2Save& save = *T2Save::Instance;
    save.offlineTimeSum = SaturatingAdd(save.offlineTimeSum, std::min(gap, save.offlineTimeMax));
}

void T2Controller::InitList() {
    InitResList();
    InitUnlockList();
    InitUpgradeList();
}

// Names are rewritten from the table at every start, while the other values of an existing entry
// stay as saved. With 10 saved entries and 12 rows, keys 10 and 11 are added.
void T2Controller::InitResList() {
    T2Save& save = *T2Save::Instance;
    const auto& rows = T2Json::Instance()->reslist;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int key = static_cast<int>(k);
        if (save.ResList.size() < k + 1 && !save.ResList.contains(key)) save.ResList.add(key, ResData{});
        if (ResData* r = save.Res(key)) r->Name = rows[k].Name;
        // At most one surplus entry goes per row visited.
        if (save.ResList.size() > rows.size()) {
            // Takes the keys to run from 0 without gaps, so the highest is size - 1. With 12
            // entries and 10 rows, the first row drops key 11 and the second drops key 10.
            const int last = static_cast<int>(save.ResList.size()) - 1;
            IntMap<ResData> kept;
            for (auto& [k2, v] : save.ResList)
                if (k2 != last) kept.add(k2, std::move(v));
            save.ResList = std::move(kept);
        }
    }
}

void T2Controller::InitUnlockList() {
    T2Save& save = *T2Save::Instance;
    const auto& rows = T2Json::Instance()->unlocklist;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int key = static_cast<int>(k);
        // The table's Lock is only a starting value; an existing entry keeps its own, so what the
        // player has unlocked stays unlocked.
        if (save.UnlockList.size() < k + 1 && !save.UnlockList.contains(key)) {
            UnlockData entry;
            entry.Lock = rows[k].Lock;
            save.UnlockList.add(key, entry);
        }
        if (UnlockData* u = save.Unlock(key)) u->Name = rows[k].Name;
    }
}

// Level 1 rows create missing records, and the row matching a record's saved level refreshes its
// texts, data and cost. A record at level 3 thus takes them from the level 3 row alone. IDs count
// from 1 here, so with 4 records the row with ID 5 is new.
void T2Controller::InitUpgradeList() {
    T2Save& save = *T2Save::Instance;
    for (const UpgradeJson& row : T2Json::Instance()->upgradelist) {
        if (row.Lv == 1 && row.ID > static_cast<int>(save.UpgradeList.size()) && !save.UpgradeList.contains(row.ID)) {
            UpgradeData entry;
            // Assigns just the table part of the record; the fields UpgradeData adds keep their
            // defaults.
            static_cast<UpgradeJson&>(entry) = row;
            entry.Lv = 1;
            save.UpgradeList.add(row.ID, entry);
        }
        // A row whose upgrade has no record yet (a table out of order) is skipped.
        UpgradeData* u = save.Upgrade(row.ID);
        if (u && u->ID == row.ID && u->Lv == row.Lv) {
            u->Name = row.Name;
            u->Data = row.Data;
            u->LvMax = row.LvMax;
            u->CostText = row.CostText;
            u->CostNum = row.CostNum;
        }
    }
}

void T2Controller::RefillEmptyReserves() {
    T2Save& save = *T2Save::Instance;
    engine::Random& random = engine::Random::Current();
    // The draw is added, not assigned: a reserve at -500 that draws 100000 ends at 99500.
    for (int k = 3; k < 20; ++k)
        if (save.AreaData1[k] <= 0) save.AreaData1[k] += random.Next(100000, 1000000);
}

void T2Controller::Start() {
    if (!crcCheck) {
        Post(refusedStart_.empty() ? "存档读取失败，数据已被修改" : refusedStart_);
        return;
    }
    T2Save& save = *T2Save::Instance;
    if (newGame) {
        Post("欢迎来到Tindrel！");
        T2CtrVillager::Instance()->AddVillager(1, 30);
        constexpr int kStaff[] = {3, 1, 3, 1, 20, 0};
        for (int b = 3; b <= 8; ++b) {
            if (BuildData* build = save.Build(b)) {
                build->HumLev = 1;
                build->HumNum = kStaff[b - 3];
            }
        }
        // 28 is the sum of kStaff (3+1+3+1+20+0), the hands just placed in buildings; change both
        // together.
        save.VillagerIdle[1] -= 28;
        // Entry 0 is the total of the others: 4000+0+200+300+200+100+100+100 = 5000. Kinds from 9
        // up start at 0.
        constexpr int kLand[] = {5000, 4000, 0, 200, 300, 200, 100, 100, 100};
        for (int k = 0; k < 20; ++k) save.Area[k] = k < 9 ? kLand[k] : 0;
        RefillEmptyReserves();
        constexpr int kBuilt[] = {50, 50, 20, 10, 10, 30, 10, 30, 10};
        for (int b = 0; b <= 8; ++b) T2CtrBuild::Instance()->AddBuild(static_cast<BuildName>(b), kBuilt[b]);
        AddRes(ResName::饮水, 100);
        AddRes(ResName::食物, 100);
        AddRes(ResName::木材, 200);
        if (!T2Save::SaveData()) Post(T2Save::kSaveFailedText);
    } else {
        RefillEmptyReserves();
        Post(Format("欢迎回到Tindrel，你已离线{0}秒！", timedelta));
        if (timedelta > save.offlineTimeMax) Post(Format("你当前有效离线时间为{0}秒！", save.offlineTimeMax));
    }
    // Must precede the rate updates, so that they see the upgraded value; while the upgrade is
    // locked or absent, ResRoomNum keeps its default of 100.
    if (const UpgradeData* u3 = save.Upgrade(3); u3 && u3->Lock == 0) ResRoomNum = u3->Data;
    UpdateResRate();
    UpdateResSpeed();
    T2CtrVillager::Instance()->UpdateLevelMax();
    if (engine::GameObject* panel = T2UIStatics::B0Panel.get()) panel->SetActive(true);
    if (engine::GameObject* panel = T2UIStatics::TotalPanel.get()) panel->SetActive(true);
    T2UIStatics::TotalPanelon = true;
    save.MSGTime = 0;
    // Comes last, so the panels redraw with the rates and level limit worked out above.
    ShowTextPerSecondEvent::Trigger();
}

// Both refusals return before Quit, so an untrusted record or a failed write does not make this
// step close the game.
void T2Controller::OnExitGame() {
    if (!crcCheck) {
        Post("数据被修改，禁止保存！");
        return;
    }
    if (!T2Save::SaveData()) {
        // Quitting now would lose the village since the last save: stay, and say so.
        Post(T2Save::kSaveFailedText);
        return;
    }
    // Set before Quit is asked for, so OnApplicationQuit finds it and does not save a second time.
    quitDone_ = true;
    engine::Application::Quit();
    Debug::Log("Save & EXIT");
}

void T2Controller::OnApplicationQuit() {
    // The quit that the quit step asked for has already saved.
    if (quitDone_) return;
    // A quit that came from elsewhere has saved nothing yet, so it goes through the same checks
    // and save.
    OnExitGame();
}

// Harmless for a copy that never registered, since UnRegister does nothing without a match.
void T2Controller::OnDestroy() { ExitGameEvent::UnRegister(this, &T2Controller::OnExitGame); }

}  // namespace tindrel2
