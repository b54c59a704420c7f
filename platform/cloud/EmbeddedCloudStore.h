#pragma once
// The embedded cloud store: the objects in an SQLite file in the data folder, worked on by one
// worker thread of its own; every result is posted back to the engine's main thread.
//
// Rules:
// - The file is opened on the worker when the store is made. A damaged file is kept aside and a
//   fresh store started (SqliteObjectStore), with a warning in the log and OpeningNotice(). A file
//   that cannot be used is logged once as an error and every request then fails with CloudError
//   (Unavailable) naming the file and the reason; the program goes on and the file is left as it is.
// - Requests run in the order they were made. The store's destruction finishes the requests
//   already made (their completions are posted; a finished engine drops them), then stops.
// - Each request counts as a background job of the engine, so quitting waits for saves in flight.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cloud/DatabaseStore.h"
#include "platform/cloud/WorkerThread.h"

namespace platform::cloud {

class EmbeddedCloudStore : public DatabaseStore {
public:
    struct Options {
        std::filesystem::path file;
        std::vector<SeedObject> seeds;        // made when their class holds no object
        std::function<std::string()> new_id;  // null: 24 random lower-case hex digits
    };

    explicit EmbeddedCloudStore(Options options);
    ~EmbeddedCloudStore() override;

    // Blocks until the file is open; the reason it cannot be used, empty when it can.
    std::string WaitUntilOpen();
    // Blocks until the file is open; what was done about a damaged file (also logged as a warning).
    std::string OpeningNotice() override;
    std::string OpeningProblem() override { return WaitUntilOpen(); }

protected:
    engine::Task<std::vector<ObjectRecord>> RunFind(std::string what, FindWork work) override;
    engine::Task<SaveResult> RunSave(std::string what, SaveWork work) override;

private:
    std::unique_ptr<SqliteObjectStore> Open();

    Options options_;
    std::mutex mutex_;
    std::condition_variable opened_signal_;
    bool opened_ = false;
    std::string problem_;
    std::string notice_;
    std::unique_ptr<WorkerThread<SqliteObjectStore>> worker_;  // last: stops before the rest goes
};

}  // namespace platform::cloud
