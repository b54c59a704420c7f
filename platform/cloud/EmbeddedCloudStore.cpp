#include "platform/cloud/EmbeddedCloudStore.h"

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace platform::cloud {

namespace {

// Runs `work` on the worker and completes the returned task with its result on the main thread.
template <class R>
engine::Task<R> OnWorker(std::function<void(std::function<void(SqliteObjectStore&)>)> enqueue,
                         std::function<R(SqliteObjectStore&)> work) {
  auto queue = engine::Engine::Current().mainThreadQueue();
  auto done = std::make_shared<engine::TaskCompletionSource<R>>();
  engine::Task<R> waiting = done->GetTask();
  queue->BeginBackgroundJob();
  enqueue([queue, done, work = std::move(work)](SqliteObjectStore& db) {
    try {
      auto result = std::make_shared<R>(work(db));
      queue->Post([done, result] { done->SetResult(std::move(*result)); });
    } catch (...) {
      queue->Post([done, error = std::current_exception()] { done->SetException(error); });
    }
    queue->EndBackgroundJob();
  });
  co_return co_await waiting;
}

}  // namespace

EmbeddedCloudStore::EmbeddedCloudStore(Options options) : options_(std::move(options)) {
  worker_ = std::thread([this] { Run(); });
}

EmbeddedCloudStore::~EmbeddedCloudStore() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void EmbeddedCloudStore::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void EmbeddedCloudStore::Run() {
  SqliteObjectStore db(options_.file, options_.seeds, options_.new_id);
  {
    std::lock_guard lock(mutex_);
    opened_ = true;
    problem_ = db.problem();
    notice_ = db.notice();
  }
  wake_.notify_all();
  if (!db.notice().empty()) engine::Debug::LogWarning(db.notice());
  if (!db.usable()) engine::Debug::LogError(db.problem());
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and everything asked for is done
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job(db);
  }
}

std::string EmbeddedCloudStore::WaitUntilOpen() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return opened_; });
  return problem_;
}

std::string EmbeddedCloudStore::OpeningNotice() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return opened_; });
  return notice_;
}

engine::Task<std::vector<ObjectRecord>> EmbeddedCloudStore::RunFind(std::string, FindWork work) {
  return OnWorker<std::vector<ObjectRecord>>([this](Job job) { Enqueue(std::move(job)); }, std::move(work));
}

engine::Task<SaveResult> EmbeddedCloudStore::RunSave(std::string, SaveWork work) {
  return OnWorker<SaveResult>([this](Job job) { Enqueue(std::move(job)); }, std::move(work));
}

}  // namespace platform::cloud
