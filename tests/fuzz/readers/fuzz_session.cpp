// The store session's reader: any store/session.json signs in a remembered account or nobody,
// and a sign-out afterwards always works.
#include "Records.h"
#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "platform/cloud/FakeCloudStore.h"
#include "platform/store/StoreSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    engine::testing::EngineHarness harness;
    auto cloud = std::make_shared<cloud::FakeCloudStore>();
    cloud::InstallStore(cloud);
    const auto file = harness.dataPath() / "store" / "session.json";
    engine::Directory::CreateDirectory(file.parent_path());
    engine::File::WriteAllText(file, std::string(fuzz::Bytes(data, size)));
    // The SDK's state is static and would carry over from the input before. The session file is
    // already written at this point, so Init starts with it in place.
    store::StoreSdk::ResetForTests();
    store::StoreSdk::Init({"client", "token", "https://store.invalid", "China", {}});
    auto current = store::StoreSdk::GetCurrentUser();
    // At most 20 frames are given; a task still open after that counts as a hang and aborts.
    for (int i = 0; i < 20 && !current.IsCompleted(); ++i) harness.Step();
    if (!current.IsCompleted()) std::abort();
    // A StoreError is an accepted outcome. Any other exception leaves the function and ends the
    // run as a finding.
    try {
        (void)current.Result();
    } catch (const store::StoreError&) {}
    auto out = store::StoreSdk::Logout();
    for (int i = 0; i < 20 && !out.IsCompleted(); ++i) harness.Step();
    if (!out.IsCompleted()) std::abort();
    store::StoreSdk::ResetForTests();
    cloud::InstallStore(nullptr);
    return 0;
}
