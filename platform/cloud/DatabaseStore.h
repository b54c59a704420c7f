#pragma once
// What the stores over an SqliteObjectStore share: turning requests into database work and the
// answers into objects. Each store decides where the work runs and how the answer comes back
// (always later, on the main thread).
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/CloudStore.h"
#include "platform/cloud/SqliteObjectStore.h"

namespace platform::cloud {

class DatabaseStore : public ICloudStore {
public:
    engine::Task<std::vector<CloudObject>> Find(CloudQuery query) final;
    // A failed save gives its changes back to the object, so a later save sends them again.
    engine::Task<void> Save(CloudObject object) final;
    void SetAccount(std::string account_id) final { account_ = std::move(account_id); }
    const std::string& Account() const final { return account_; }

protected:
    using FindWork = std::function<std::vector<ObjectRecord>(SqliteObjectStore&)>;
    using SaveWork = std::function<SaveResult(SqliteObjectStore&)>;
    // `what` names the request ("find Tindrel1EX", "save VersionController").
    virtual engine::Task<std::vector<ObjectRecord>> RunFind(std::string what, FindWork work) = 0;
    virtual engine::Task<SaveResult> RunSave(std::string what, SaveWork work) = 0;

private:
    std::string account_;
};

}  // namespace platform::cloud
