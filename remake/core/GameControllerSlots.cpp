// GameController: the ranking query and the two cloud save slots of the player's record.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudQuery.h"
#include "platform/cloud/CloudStore.h"
#include "platform/format/Format.h"
#include "remake/core/CloudSteps.h"
#include "remake/core/GameController.h"
#include "remake/core/MySave.h"
#include "remake/core/ScreenEvents.h"

namespace Tindrel1EX {

using platform::cloud::CloudError;
using platform::cloud::CloudObject;
using platform::cloud::CloudQuery;
using platform::cloud::Value;
using namespace cloud_steps;

namespace {

bool SlotsOpen() {
    return GameController::CRCCheck && GameController::SaveCheck && !GameController::cloudSave &&
           GameController::LCData0.has_value();
}

std::string SlotKey(int num) { return "Cloud" + std::to_string(num); }

std::string Summary(const engine::DateTime& now) {
    const MySave& save = *MySave::Instance;
    return "时间：" + platform::format::ToString(now) + "\n版本：" + std::to_string(save.Version) + "\n人口：" +
           std::to_string(GameController::pop) + "\n领土：" + std::to_string(save.TotalArea);
}

}  // namespace

engine::Task<void> GameController::Getresult1() {
    if (result1Load || pop < 20) co_return;
    result1Load = true;  // before the query: a failed one is not repeated in this run
    if (!platform::cloud::HasCurrentStore()) co_return;
    try {
        CloudQuery query(kPlayerClass);
        query.WhereGreaterThan("Version", Value(std::max<std::int64_t>(30, std::int64_t{LowVersion} - 1)));
        query.WhereNotContainedIn("Error", {1, 2});
        query.OrderByDescending("Population");
        query.Limit(PaihangNums);
        query.Select({"UserName", "Population", "TotalArea", "LinkTimes", "Days", "Version"});
        auto asked = query.Find();
        std::vector<CloudObject> rows = co_await asked;
        result1 = std::move(rows);
        // The ranking window may have opened before the answer: it is drawn now.
        SendScreenEvent(RankingArrivedEvent{});
    } catch (const CloudError& e) {
        Warn("the ranking query", e);
    }
}

engine::Task<void> GameController::SaveCloud(int num) {
    if (!SlotsOpen() || (num != 1 && num != 2)) co_return;
    CloudObject record = *LCData0;
    const std::string slot = SlotKey(num);
    // What the record holds now, given back when the upload fails so the slot stays usable.
    std::map<std::string, Value> before;
    for (const std::string& key : {slot, slot + "Detail", std::string("CloudTime")}) before[key] = record.Raw(key);

    const std::optional<std::string> text = MySave::SaveCloud();
    if (!text) co_return;
    const engine::DateTime now = Now();
    record.Set(slot, *text);
    record.Set(slot + "Detail", Summary(now));
    record.Set("CloudTime", now);
    engine::Debug::Log("云存档已保存");
    cloudSave = true;
    try {
        auto saving = platform::cloud::Save(record);
        co_await saving;
    } catch (const CloudError& e) {
        Warn("the cloud slot upload", e);
        for (const auto& [key, value] : before) record.Set(key, value);
        cloudSave = false;
        LogLine("云存档上传失败，请稍后再试");
    }
}

engine::Task<void> GameController::LoadCloud(int num) {
    if (!SlotsOpen() || (num != 1 && num != 2)) co_return;
    CloudObject record = *LCData0;
    const std::string slot = SlotKey(num);
    if (!record.Has(slot)) co_return;
    // From here nothing of the running game may write over the slot's text: no tick, no save by
    // hand, no automatic save and no save on quit, also while the record's save is awaited.
    SaveCheck = false;
    if (!MySave::LoadCloud(record.Get<std::string>(slot))) {
        SaveCheck = true;
        LogLine("云存档数据有误，未写入本地存档");
        co_return;
    }
    record.Set("CloudTime", Now());
    cloudSave = true;
    try {
        auto saving = platform::cloud::Save(record);
        co_await saving;
    } catch (const CloudError& e) {
        // The local file already holds the slot: quit all the same, so the next start loads it.
        Warn("saving the player's record after the download", e);
    }
    engine::Debug::Log("云存档已写入本地");
    engine::Application::Quit();
}

}  // namespace Tindrel1EX
