// Main: the player's cloud record, one object of class "Tindrel1" per store account.
//
// The player's record is the one the signed-in account made itself (platform/cloud/OwnRecord.h).
// The check starts at start-up and runs on without being awaited; its steps resume on the main
// thread when the store answers. It keeps a handle to Main and leaves a Main that was destroyed
// alone (the record, the save and SaveCheck are statics and still take its results). Only one
// check runs at a time in a run: re-entering the scene while one waits for its answers must not
// create a second object for the same account. Failures end the check silently.
#include <memory>
#include <string>
#include <vector>

#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "engine/Debug.h"
#include "engine/Task.h"
#include "platform/cloud/CloudQuery.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/OwnRecord.h"
#include "platform/store/SignedInAccount.h"

namespace tindrel1 {

using engine::Debug;
using platform::cloud::CloudObject;

namespace {

constexpr const char* kClass = "Tindrel1";

// Alive while a check runs.
std::weak_ptr<bool> g_running;

engine::Task<void> SaveObject(CloudObject object) {
    auto saving = platform::cloud::Save(object);
    co_await saving;
}

// A new object for the account.
engine::Task<void> NewLC() {
    const SingleSave& s = *SingleSave::Instance;
    CloudObject object(kClass);
    object.Set("UserID", platform::store::SignedInAccount().用户ID);
    object.Set("UserName", platform::store::SignedInAccount().用户名);
    object.Set("Population", s.population);
    object.Set("LinkTimes", 1);
    object.Set("Version", s.version);
    object.Set("TotalArea", s.totalArea);
    auto saving = SaveObject(object);
    co_await saving;
    Debug::Log("第一章数据库已创建");
}

// The account's object, updated: the best population and territory, one more start, the version.
engine::Task<void> OldLC(CloudObject object) {
    const SingleSave& s = *SingleSave::Instance;
    Debug::Log("1UserID  " + object.Get<std::string>("UserID"));
    Debug::Log("2UserName  " + object.Get<std::string>("UserName"));
    if (object.Get<int>("Population") < s.population) object.Set("Population", s.population);
    const long long links = static_cast<long long>(object.Get<int>("LinkTimes")) + 1;
    object.Set("LinkTimes", links > INT32_MAX ? INT32_MAX : static_cast<int>(links));
    // A record saved by a newer version of the game: this device stops saving for the run.
    if (s.version < object.Get<int>("Version")) Main::StopSaving("{0:T} 您已在更高版本保存，存档已停止");
    else object.Set("Version", s.version);
    if (object.Get<int>("TotalArea") < s.totalArea) object.Set("TotalArea", s.totalArea);
    auto saving = SaveObject(object);
    co_await saving;
}

engine::Task<void> RunCheck(engine::Ref<Main> main, std::shared_ptr<bool> running) {
    try {
        const std::string account = platform::store::SignedInAccount().用户ID;
        platform::cloud::CloudQuery query(kClass);
        query.WhereEqualTo("UserID", account);
        auto finding = query.Find();
        const std::vector<CloudObject> found = co_await finding;
        // "UserID" is only a claim: a record another account made with the player's id is not
        // the player's, and must neither stop these saves nor keep the player's own from being made.
        if (const std::size_t foreign = platform::cloud::ForeignRecords(found, account); foreign > 0)
            Debug::LogWarning("第一章数据库：" + std::to_string(foreign) + "条记录由其他账号创建，已忽略");
        const std::optional<CloudObject> mine = platform::cloud::OwnRecord(found, account);
        if (main) main->LCData0 = mine;
        if (mine) {
            auto updating = OldLC(*mine);
            co_await updating;
        } else {
            auto creating = NewLC();
            co_await creating;
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("第一章数据库未能更新：") + e.what());
    }
    running.reset();
}

}  // namespace

void Main::CheckLC() {
    Debug::Log("========连接Tap数据库========");
    if (!g_running.expired()) return;
    if (!platform::cloud::HasCurrentStore() || platform::store::SignedInAccount().用户ID.empty()) return;
    auto running = std::make_shared<bool>(true);
    g_running = running;
    auto check = RunCheck(engine::Ref<Main>(this), std::move(running));
    std::move(check).Forget();
}

void Main::ResetCloudCheckForTests() { g_running.reset(); }

}  // namespace tindrel1
