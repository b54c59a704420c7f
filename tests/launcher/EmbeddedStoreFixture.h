#pragma once
// The first scene over the embedded account store in the harness's data folder, as the program
// runs it; the store answers from its own worker thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "LauncherFixture.h"
#include "platform/cloud/EmbeddedCloudStore.h"

namespace launchertest {

class EmbeddedStoreTest : public LauncherTest {
protected:
    std::filesystem::path StoreFile() const { return h.dataPath() / "cloud.sqlite3"; }
    void OpenStore() {
        using platform::cloud::EmbeddedCloudStore;
        store_ = std::make_shared<EmbeddedCloudStore>(
            EmbeddedCloudStore::Options{StoreFile(), {platform::cloud::VersionRecordSeed(35, 35, 35, 10)}, nullptr});
        UseCloud(store_);
    }
    // Closes the store file, as the end of a run does.
    void CloseStore() {
        UseCloud(nullptr);
        store_.reset();
    }
    // Frames until `done`, waiting a little between them for the store's worker thread.
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }

    std::shared_ptr<platform::cloud::EmbeddedCloudStore> store_;
};

}  // namespace launchertest
