// GameController: the cloud version record and the player's cloud record, once per start.
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudQuery.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/OwnRecord.h"
#include "platform/store/SignedInAccount.h"
#include "remake/core/CloudSteps.h"
#include "remake/core/GameController.h"
#include "remake/core/GameModel.h"
#include "remake/core/MySave.h"
#include "remake/core/Tindrel1EX.h"

namespace Tindrel1EX {

using platform::cloud::CloudError;
using platform::cloud::CloudObject;
using platform::cloud::CloudQuery;
using namespace cloud_steps;

// Gates the rest of the cloud chain: without a version record, or after a CloudError, CheckLC is
// not started and LCData0 is not filled, which the cloud slots require.
engine::Task<void> GameController::LCVersionCheck() {
    // A run without a store (headless tools) has no cloud at all.
    if (!platform::cloud::HasCurrentStore()) co_return;
    try {
        CloudQuery query("VersionController");
        auto asked = query.First();
        std::optional<CloudObject> record = co_await asked;
        if (!record) {
            TapLinked = false;
            LogLine("无法访问tap数据库，排行及云存档不可用");
            co_return;
        }
        TapLinked = true;
        engine::Debug::Log("版本检测");
        NewVersion = record->Get<int>("Tindrel1EXVersion");
        LowVersion = record->Get<int>("Tindrel1EXLowVersion");
        const int force = record->Get<int>("Tindrel1EXForceVersion");
        const int version = MySave::Instance->Version;
        if (version < NewVersion) LogLine("检测到有新版本，请前往Taptap更新");
        // Version 37 against a newest of 40 and a force value of 38 logs both lines and bars
        // saving; version 38 gets only the update hint.
        if (version < force) {
            SaveCheck = false;
            LogLine("此次为强制更新，更新之前无法保存");
        }
        PaihangNums = record->Get<int>("PaihangNums");
        // Started even when saving was just barred, so the player's cloud record is still brought
        // up to date.
        CheckLC().Forget();
    } catch (const CloudError& e) {
        Warn("the version record", e);
    }
}

// pop is set before the test because the ranking query checks it too. Below 20 people no record is
// looked up or made.
engine::Task<void> GameController::CheckLC() {
    pop = GetPop();
    if (pop < 20) co_return;
    engine::Debug::Log("========连接Tap数据库========");
    const std::string account = platform::store::SignedInAccount().用户ID;
    try {
        CloudQuery query(kPlayerClass);
        query.WhereEqualTo("UserID", account);
        auto asked = query.Find();
        std::vector<CloudObject> found = co_await asked;
        LCData0 = platform::cloud::OwnRecord(found, account);
    } catch (const CloudError& e) {
        Warn("finding the player's record", e);
        // Going on with LCData0 empty would let NewLC create a second record for an account that
        // may already have one.
        co_return;
    }
    if (LCData0) OldLC().Forget();
    else NewLC().Forget();
}

engine::Task<void> GameController::NewLC() {
    CloudObject record(kPlayerClass);
    // Filled before the upload, so SlotsOpen finds a record while the save is pending and also
    // after it failed.
    LCData0 = record;
    const MySave& save = *MySave::Instance;
    record.Set("UserID", platform::store::SignedInAccount().用户ID);
    record.Set("UserName", platform::store::SignedInAccount().用户名);
    record.Set("Population", pop);
    record.Set("LinkTimes", 1);
    record.Set("Days", save.TimeData.TotalDay);
    record.Set("Version", save.Version);
    record.Set("TotalArea", save.TotalArea);
    record.Set("Error", 0);
    try {
        auto saving = platform::cloud::Save(record);
        co_await saving;
    } catch (const CloudError& e) {
        Warn("creating the player's record", e);
        co_return;
    }
    LogLine("重制版数据库已创建");
    engine::Debug::Log("重制版数据库已创建");
}

// Merges this run into the existing record. A CloudError from a read ends the step before the
// upload, yet flags cleared by then stay cleared.
engine::Task<void> GameController::OldLC() {
    CloudObject record = *LCData0;
    const MySave& save = *MySave::Instance;
    const int totalDay = Tindrel1EX::Interface().GetModel<IGameModel>().TotalDay.Value();
    try {
        engine::Debug::Log("1UserID  " + record.Get<std::string>("UserID"));
        engine::Debug::Log("2UserName  " + record.Get<std::string>("UserName"));
        // Population and territory are kept as a pair: either one grown replaces both.
        if (record.Get<int>("Population") < pop) {
            record.Set("Population", pop);
            record.Set("TotalArea", save.TotalArea);
        }
        record.Increment("LinkTimes", 2);
        if (record.Get<int>("Days") < totalDay) record.Set("Days", totalDay);
        // Past day 60 a record still at 0 is marked 1, a value the ranking query filters out.
        if (totalDay > 60 && record.Get<int>("Error") == 0) record.Set("Error", 1);
        // The higher version stays in the record, so this program version meets the same refusal
        // on a later start.
        if (save.Version < record.Get<int>("Version")) {
            SaveCheck = false;
            LogLine("您已在更高版本保存，请更新程序版本");
        } else {
            record.Set("Version", save.Version);
        }
        // Reads the total that the first test may just have written. With 50 people and 9000 land
        // stored, a run at 45 and 12000 skips that test and stores its pair here, so the stored
        // population can also fall.
        if (record.Get<int>("TotalArea") < save.TotalArea) {
            record.Set("Population", pop);
            record.Set("TotalArea", save.TotalArea);
        }
        if (record.Get<int>("Error") == 2) {
            CRCCheck = false;
            SaveCheck = false;
            LogLine("您的账号数据异常!!!");
        }
        const engine::TimeSpan gap = Now() - record.Get<engine::DateTime>("CloudTime");
        // Days() counts whole days: 2 days 5 hours reports 2, and 1 day 23 hours stays silent.
        if (gap >= engine::TimeSpan::FromDays(2))
            LogLine("您已【" + std::to_string(gap.Days()) + "】天未上传云存档，请及时备份");
        auto saving = platform::cloud::Save(record);
        co_await saving;
    } catch (const CloudError& e) {
        Warn("updating the player's record", e);
    }
}

}  // namespace Tindrel1EX
