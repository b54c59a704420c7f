#include "platform/cloud/CloudStore.h"

#include <stdexcept>

namespace platform::cloud {

engine::Task<std::optional<CloudObject>> ICloudStore::First(CloudQuery query) {
    query.Limit(1);
    engine::Task<std::vector<CloudObject>> pending = Find(std::move(query));  // no temporaries under co_await
    std::vector<CloudObject> found = co_await pending;
    if (found.empty()) co_return std::nullopt;
    co_return std::move(found.front());
}

namespace {
std::shared_ptr<ICloudStore>& Slot() {
    static std::shared_ptr<ICloudStore> store;
    return store;
}
}  // namespace

ICloudStore& CurrentStore() {
    if (!Slot()) throw std::logic_error("no cloud store is installed");
    return *Slot();
}

bool HasCurrentStore() { return Slot() != nullptr; }

void InstallStore(std::shared_ptr<ICloudStore> store) { Slot() = std::move(store); }

engine::Task<void> Save(CloudObject object) { return CurrentStore().Save(std::move(object)); }

engine::Task<void> SaveChanges(CloudObject object, SendChanges send) {
    PendingChanges changes = object.TakePending();
    const PendingChanges sent = changes;
    engine::Task<SaveResult> pending = send(std::move(changes));
    SaveResult result;
    try {
        result = co_await pending;
    } catch (...) {
        object.RestorePending(sent);
        throw;
    }
    object.ApplySaved(result.object_id, result.owner, result.computed);
}

}  // namespace platform::cloud
