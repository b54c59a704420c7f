#pragma once
// A cloud store for tests: the embedded store's rules on an in-memory database, worked on the
// main thread, with its answers delivered later through the main-thread queue like any store.
//
// Test controls:
// - FailNext(n, code): the next n requests fail with CloudError(code) and change nothing.
// - Hold(): answers wait (a slow network) until Release(), which delivers them in order.
// - Requests(): one line per request ("find Tindrel1EX", "save VersionController").
// - Database(): the database itself, for arranging and inspecting objects synchronously.
// Object ids are 24 hex digits counting up from ...0001, so tests can name them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/DatabaseStore.h"

namespace platform::cloud {

class FakeCloudStore : public DatabaseStore {
public:
    explicit FakeCloudStore(std::vector<SeedObject> seeds = {});

    void FailNext(int count = 1, CloudErrorCode code = CloudErrorCode::InjectedFailure);
    void Hold() { held_ = true; }
    void Release();
    std::size_t HeldAnswers() const { return held_answers_.size(); }
    const std::vector<std::string>& Requests() const { return requests_; }
    SqliteObjectStore& Database() { return *db_; }
    // Every object of a class as stored, in creation order.
    std::vector<ObjectRecord> All(const std::string& class_name);

protected:
    engine::Task<std::vector<ObjectRecord>> RunFind(std::string what, FindWork work) override;
    engine::Task<SaveResult> RunSave(std::string what, SaveWork work) override;

private:
    template <class R>
    engine::Task<R> Answer(std::string what, std::function<R(SqliteObjectStore&)> work);
    void Deliver(std::function<void()> answer);

    std::unique_ptr<SqliteObjectStore> db_;
    int failures_left_ = 0;
    CloudErrorCode failure_code_ = CloudErrorCode::InjectedFailure;
    bool held_ = false;
    std::deque<std::function<void()>> held_answers_;
    std::vector<std::string> requests_;
    int next_id_ = 1;
};

}  // namespace platform::cloud
