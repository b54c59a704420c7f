#pragma once
// Scene tests of the remake's cloud steps: the real scene over the fake cloud store (held answers,
// injected failures), signed in as one account; other records are arranged directly in the
// store's database before the scene starts.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/store/SignedInAccount.h"
#include "scene_fixture.h"

namespace remake_test {

using platform::cloud::ObjectRecord;
using platform::cloud::Value;

inline constexpr const char* kMe = "0000000000000000000000a1";
inline constexpr const char* kMyName = "甲村长";

struct VersionRecord {
    int newest = 35;
    int lowest = 35;
    int forced = 35;
    int ranking = 10;
};

class CloudScene : public RemakeScene {
protected:
    CloudScene() { UseStore(VersionRecord{}); }
    ~CloudScene() override {
        platform::cloud::InstallStore(nullptr);
        platform::store::SignedInAccount().用户ID.clear();
        platform::store::SignedInAccount().用户名.clear();
    }

    // A fresh store holding only these objects, signed in as kMe.
    void UseStore(std::vector<platform::cloud::SeedObject> seeds) {
        store = std::make_shared<platform::cloud::FakeCloudStore>(std::move(seeds));
        platform::cloud::InstallStore(store);
        platform::store::SignedInAccount().用户ID = kMe;
        platform::store::SignedInAccount().用户名 = kMyName;
        store->SetAccount(kMe);
    }
    void UseStore(VersionRecord v) {
        UseStore({platform::cloud::VersionRecordSeed(v.newest, v.lowest, v.forced, v.ranking)});
    }

    // An object made in the database by `account`; its id.
    std::string Put(const std::string& account, const std::map<std::string, Value>& values,
                    const std::string& class_name = "Tindrel1EX") {
        platform::cloud::SaveRequest request{class_name, "", account, {}};
        request.changes.sets = values;
        return store->Database().Save(request).object_id;
    }

    // The remake started, with its cloud chain run to its end (each answer comes a frame later).
    void StartAndSettle() {
        StartScene();
        harness.Step(8);
    }

    // The record the signed-in account owns, as stored.
    std::optional<ObjectRecord> Mine() {
        for (ObjectRecord& r : store->All("Tindrel1EX"))
            if (r.owner == kMe) return r;
        return std::nullopt;
    }
    static int IntOf(const ObjectRecord& r, const std::string& key) {
        const auto it = r.values.find(key);
        return it == r.values.end() ? 0 : platform::cloud::ConvertValue<int>(it->second, key);
    }
    static std::string TextOf(const ObjectRecord& r, const std::string& key) {
        const auto it = r.values.find(key);
        return it == r.values.end() ? "" : platform::cloud::ConvertValue<std::string>(it->second, key);
    }
    int Requests(const std::string& what) {
        int n = 0;
        for (const auto& r : store->Requests()) n += r == what;
        return n;
    }
    bool Warned(const std::string& part) {
        for (const auto& line : harness.log().messages(engine::LogLevel::Warning))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Leaves the scene and starts it again as the next run of the program would: the controller's
    // statics back to their first values, the save read again from its file, the store kept.
    void NextRun() {
        engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
        ASSERT_TRUE(harness.LoadScene("Elsewhere"));
        harness.Step(2);
        ResetGameControllerStatics();
        StartAndSettle();
    }

    std::shared_ptr<platform::cloud::FakeCloudStore> store;
};

}  // namespace remake_test
