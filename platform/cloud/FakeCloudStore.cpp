#include "platform/cloud/FakeCloudStore.h"

#include <cstdio>

#include "engine/Engine.h"

namespace platform::cloud {

FakeCloudStore::FakeCloudStore(std::vector<SeedObject> seeds) {
    db_ = std::make_unique<SqliteObjectStore>(":memory:", std::move(seeds), [this] {
        char id[25];
        std::snprintf(id, sizeof id, "%024x", next_id_++);
        return std::string(id);
    });
}

void FakeCloudStore::FailNext(int count, CloudErrorCode code) {
    failures_left_ = count;
    failure_code_ = code;
}

void FakeCloudStore::Deliver(std::function<void()> answer) {
    if (held_) {
        held_answers_.push_back(std::move(answer));
    } else {
        engine::Engine::PostToMainThread(std::move(answer));
    }
}

void FakeCloudStore::Release() {
    held_ = false;
    while (!held_answers_.empty()) {
        engine::Engine::PostToMainThread(std::move(held_answers_.front()));
        held_answers_.pop_front();
    }
}

template <class R>
engine::Task<R> FakeCloudStore::Answer(std::string what, std::function<R(SqliteObjectStore&)> work) {
    requests_.push_back(what);
    auto done = std::make_shared<engine::TaskCompletionSource<R>>();
    engine::Task<R> waiting = done->GetTask();
    try {
        if (failures_left_ > 0) {
            --failures_left_;
            throw CloudError(failure_code_, "injected failure of " + what);
        }
        auto result = std::make_shared<R>(work(*db_));
        Deliver([done, result] { done->SetResult(std::move(*result)); });
    } catch (...) {
        Deliver([done, error = std::current_exception()] { done->SetException(error); });
    }
    co_return co_await waiting;
}

engine::Task<std::vector<ObjectRecord>> FakeCloudStore::RunFind(std::string what, FindWork work) {
    return Answer<std::vector<ObjectRecord>>(what, std::move(work));
}

engine::Task<SaveResult> FakeCloudStore::RunSave(std::string what, SaveWork work) {
    return Answer<SaveResult>(what, std::move(work));
}

std::vector<ObjectRecord> FakeCloudStore::All(const std::string& class_name) {
    return db_->Find(CloudQuery(class_name));
}

}  // namespace platform::cloud
