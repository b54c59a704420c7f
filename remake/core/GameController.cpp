/*
 * Runs the start and the end of a session around the save record. Awake loads it; Start, if the
 * checksum flag allows, pays the offline credit and, through it, the daily gift before launching
 * the cloud check. On quit the two static flags decide whether the record is saved.
 */
#include "remake/core/GameController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/format/Convert.h"
#include "platform/format/Format.h"
#include "remake/core/GameModel.h"
#include "remake/core/MessageTextCommand.h"
#include "remake/core/MySave.h"
#include "remake/core/NumToString.h"
#include "remake/core/TimeSystem.h"

namespace Tindrel1EX {

namespace {

int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Territory grows on both totals at once.
void AddLand(MySave& save, std::int64_t land) {
    // Only the int total is clamped; RestArea is a double and takes the full amount even when
    // TotalArea is at its limit.
    save.TotalArea = ClampToInt(save.TotalArea + land);
    save.RestArea += static_cast<double>(land);
}

int GiftPoints(int totalDay) {
    if (totalDay <= 9) return 1;
    if (totalDay <= 29) return 2;
    if (totalDay <= 59) return 3;
    if (totalDay <= 99) return 4;
    if (totalDay <= 149) return 5;
    return 6;
}

}  // namespace

// Each amount is truncated before it is added: houses with 2.9 and 3.9 people count 2 + 3 = 5, not
// 6.
int GameController::GetPop() {
    std::int64_t sum = 0;
    for (const BuildItem& b : MySave::Instance->Builds)
        if (b.Type == 0) sum += platform::format::TruncateToInt32(b.Amount);
    return ClampToInt(sum);
}

void GameController::Awake() {
    engine::Debug::Log("GameController Awake");
    MySave::Init();
}

void GameController::Start() {
    engine::Debug::Log("========GameController Start========");
    if (!CRCCheck) {
        SendCommand(MessageTextCommand("存档校验未通过！"));
        return;
    }
    // The new game's first write, made while the scene was built.
    if (MySave::TakeUntoldWriteFailure()) SendCommand(MessageTextCommand(MySave::kSaveFailedText));
    MySave& save = *MySave::Instance;
    save.TimeSpeed = 1;
    save.TimeData.CurrentTimeStamp = TimeSystem::GetTotalSeconds();
    CheckOfflineTime();
    // Started last, so a day count raised by the gift is already in the model when OldLC compares
    // it with the cloud record.
    LCVersionCheck().Forget();
}

// A clock behind the last stamp bars saving and returns, and a gap under 30 s returns too, so
// neither case reaches the daily gift.
void GameController::CheckOfflineTime() {
    MySave& save = *MySave::Instance;
    const std::int64_t gap = static_cast<std::int64_t>(TimeSystem::GetTotalSeconds()) - save.TimeData.LastTimeStamp;
    engine::Debug::Log("离线检测");
    if (gap < 0) {
        SaveCheck = false;
        SendCommand(MessageTextCommand("时间不正确，请退出后重新登录"));
        return;
    }
    if (gap < kOfflineMinimumGap) return;

    // With OfflineX 0.5 a gap of 3650 s credits 1825 s, which gives 18 x 10 = 180 land; the
    // integer division drops the last 25 s.
    const int credit =
        std::min(platform::format::TruncateToInt32(save.OfflineX * static_cast<double>(gap)), kOfflineCreditCap);
    auto& offline = GetSystem<ITimeSystem>().TotalOfflineTime;
    offline.SetValue(SaturatingAdd(offline.Value(), credit));
    const std::int64_t land = static_cast<std::int64_t>(credit / 100) * 10;
    AddLand(save, land);
    SendCommand(MessageTextCommand("您已离开" + NumToString::PrintNumber(static_cast<double>(gap)) + "秒，离线时间+" +
                                   NumToString::PrintNumber(credit) + "秒，领土+" + std::to_string(land)));
    EverydayGift();
    BuildItem& fuel = save.Builds[23];
    // One fixed step, not a reset: -4 becomes 6, while -25 only reaches -15.
    if (fuel.Amount < 0) fuel.Amount += 10;
}

void GameController::EverydayGift() {
    MySave& save = *MySave::Instance;
    const int day = TimeSystem::GetTotalDays();
    // A second call on the same day, or on an earlier one, skips this block and earns only the 100
    // land below.
    if (save.TimeData.LastDay < day) {
        save.TimeData.LastDay = day;
        auto& totalDay = GetModel<IGameModel>().TotalDay;
        totalDay.SetValue(totalDay.Value() + 1);
        const int t = totalDay.Value();
        // The division comes before the multiplication, so the land is a whole number of
        // thousands: day 101 and t 10 give 383 / 20 = 19, hence 19000.
        const std::int64_t land =
            (3 * static_cast<std::int64_t>(day) + 7 * static_cast<std::int64_t>(t) + 10) / 20 * 1000;
        AddLand(save, land);
        const int points = GiftPoints(t);
        save.AchievePoints = ClampToInt(static_cast<std::int64_t>(save.AchievePoints) + points);
        save.AchievePointsMax = ClampToInt(static_cast<std::int64_t>(save.AchievePointsMax) + points);
        SendCommand(
            MessageTextCommand(platform::format::Format("第" + std::to_string(t) + "天福利：领土+{0}，成就点+{1}",
                                                        NumToString::PrintNumber(static_cast<double>(land)), points)));
    }
    AddLand(save, 100);
}

void GameController::OnApplicationQuit() {
    if (CRCCheck && SaveCheck) {
        MySave::Save();
        engine::Application::Quit();
        return;
    }
    SendCommand(MessageTextCommand("非法数据，禁止保存"));
    QuitWithoutSaving().Forget();
}

engine::Task<void> GameController::QuitWithoutSaving() {
    co_await engine::Delay(0.5f);
    engine::Debug::Log("退出");
    engine::Application::Quit();
}

}  // namespace Tindrel1EX
