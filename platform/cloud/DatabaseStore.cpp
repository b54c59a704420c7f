#include "platform/cloud/DatabaseStore.h"

namespace platform::cloud {

engine::Task<std::vector<CloudObject>> DatabaseStore::Find(CloudQuery query) {
  const std::string what = "find " + query.ClassName();
  // GCC 12 destroys temporaries of a co_await expression twice: the task is made first.
  engine::Task<std::vector<ObjectRecord>> pending =
      RunFind(what, [query = std::move(query)](SqliteObjectStore& db) { return db.Find(query); });
  std::vector<ObjectRecord> records = co_await pending;
  std::vector<CloudObject> objects;
  objects.reserve(records.size());
  for (auto& r : records) objects.push_back(CloudObject::FromRecord(std::move(r)));
  co_return objects;
}

engine::Task<void> DatabaseStore::Save(CloudObject object) {
  SaveRequest request{object.ClassName(), object.ObjectId(), account_, object.TakePending()};
  const PendingChanges sent = request.changes;
  engine::Task<SaveResult> pending =
      RunSave("save " + object.ClassName(), [request = std::move(request)](SqliteObjectStore& db) {
        return db.Save(request);
      });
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
