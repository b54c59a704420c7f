#include "platform/cloud/DatabaseStore.h"

namespace platform::cloud {

engine::Task<std::vector<CloudObject>> DatabaseStore::Find(CloudQuery query) {
    const std::string what = "find " + query.ClassName();
    // GCC 12 destroys temporaries of a co_await expression twice: the task is made first.
    engine::Task<std::vector<ObjectRecord>> pending =
        RunFind(what, [query = std::move(query)](SqliteObjectStore& db) { return db.Find(query); });
    std::vector<ObjectRecord> records = co_await pending;
    co_return CloudObject::FromRecords(std::move(records));
}

engine::Task<void> DatabaseStore::Save(CloudObject object) {
    const std::string class_name = object.ClassName();
    const std::string object_id = object.ObjectId();
    return SaveChanges(std::move(object), [this, class_name, object_id](PendingChanges changes) {
        SaveRequest request{class_name, object_id, account_, std::move(changes)};
        return RunSave("save " + class_name,
                       [request = std::move(request)](SqliteObjectStore& db) { return db.Save(request); });
    });
}

}  // namespace platform::cloud
