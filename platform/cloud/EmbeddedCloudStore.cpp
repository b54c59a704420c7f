#include "platform/cloud/EmbeddedCloudStore.h"

#include "engine/Debug.h"

namespace platform::cloud {

EmbeddedCloudStore::EmbeddedCloudStore(Options options) : options_(std::move(options)) {
    worker_ = std::make_unique<WorkerThread<SqliteObjectStore>>([this] { return Open(); });
}

EmbeddedCloudStore::~EmbeddedCloudStore() { worker_.reset(); }

// On the worker, before any request.
std::unique_ptr<SqliteObjectStore> EmbeddedCloudStore::Open() {
    auto db = std::make_unique<SqliteObjectStore>(options_.file, options_.seeds, options_.new_id);
    // Logged before anyone waiting hears of it, so that what they show follows the log.
    if (!db->notice().empty()) engine::Debug::LogWarning(db->notice());
    if (!db->usable()) engine::Debug::LogError(db->problem());
    {
        std::lock_guard lock(mutex_);
        opened_ = true;
        problem_ = db->problem();
        notice_ = db->notice();
    }
    opened_signal_.notify_all();
    return db;
}

std::string EmbeddedCloudStore::WaitUntilOpen() {
    std::unique_lock lock(mutex_);
    opened_signal_.wait(lock, [&] { return opened_; });
    return problem_;
}

std::string EmbeddedCloudStore::OpeningNotice() {
    std::unique_lock lock(mutex_);
    opened_signal_.wait(lock, [&] { return opened_; });
    return notice_;
}

engine::Task<std::vector<ObjectRecord>> EmbeddedCloudStore::RunFind(std::string, FindWork work) {
    return worker_->Run<std::vector<ObjectRecord>>(std::move(work));
}

engine::Task<SaveResult> EmbeddedCloudStore::RunSave(std::string, SaveWork work) {
    return worker_->Run<SaveResult>(std::move(work));
}

}  // namespace platform::cloud
