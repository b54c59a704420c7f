/*
 * Puts the process-wide state of the launcher back to a known start around each test and plays the
 * steps the tests share. The constructor registers the components and installs the fake cloud
 * before any scene can load, and the destructor undoes the global parts. A test may call UseCloud
 * or SignedInEarlier first, then StartFirstScene, then SignInThroughDialog.
 */
#include "LauncherFixture.h"

#include <chrono>
#include <thread>

#include "engine/Scene.h"
#include "engine/ui/Register.h"
#include "launcher/Register.h"
#include "launcher/TapSDKController.h"
#include "platform/realname/RealNameService.h"
#include "platform/settings/Settings.h"
#include "platform/store/StoreSdk.h"

namespace launchertest {

namespace {

// The account strings are static and outlive a test object, so without this a name from one test
// would reach the next.
void ResetRun() {
    platform::store::StoreSdk::ResetForTests();
    platform::realname::RealNameService::ResetForTests();
    TapSDKController::用户ID.clear();
    TapSDKController::用户名.clear();
}

}  // namespace

LauncherTest::LauncherTest() : cloud(std::make_shared<platform::cloud::FakeCloudStore>()) {
    engine::ui::RegisterUiComponents();
    launcher::RegisterLauncherComponents();
    platform::settings::SetCurrent(platform::settings::Settings());
    platform::cloud::InstallStore(cloud);
    ResetRun();
}

LauncherTest::~LauncherTest() {
    // The body runs while h and cloud still exist, so the globals are put back before the engine
    // goes.
    ResetRun();
    platform::realname::RealNameService::SetPolicyForTests(std::nullopt);
    platform::cloud::InstallStore(nullptr);
    platform::settings::SetCurrent(platform::settings::Settings());
}

void LauncherTest::UseCloud(std::shared_ptr<platform::cloud::ICloudStore> store) {
    platform::cloud::InstallStore(std::move(store));
}

void LauncherTest::StartFirstScene() { ASSERT_TRUE(h.LoadScene(kStartScene)); }

std::string LauncherTest::SignedInEarlier(const std::string& nickname) {
    // An empty scene gives the store's dialog somewhere to open without the launcher's own
    // start-up running, so Init and Login are called here directly.
    engine::SceneManager::RegisterScene("EarlierRun", [](engine::Scene&) {});
    EXPECT_TRUE(h.LoadScene("EarlierRun"));
    platform::store::StoreSdk::Init({"vutrakesmo4bxhlpzc", kClientToken, "https://store.tindrel.invalid", "China", {}});
    auto login = platform::store::StoreSdk::Login();
    h.Step();
    ui.Type(kDialog + "/Nickname", nickname);
    ui.Press(kDialog + "/Confirm");
    // A store on a worker thread answers in real time: wait for it a little between frames.
    for (int i = 0; i < 2000 && !login.IsCompleted(); ++i) {
        h.Step();
        // The first 20 frames run without a pause, which is enough for a store that answers within
        // frames; after that up to 1980 pauses of 1 ms give a worker about two seconds.
        if (i >= 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::string id = login.Result().ObjectId();
    ResetRun();
    h.log().Clear();
    return id;
}

void LauncherTest::SignInThroughDialog(const std::string& nickname) {
    ui.Type(kDialog + "/Nickname", nickname);
    ui.Press(kDialog + "/Confirm");
    h.Step(10);
}

std::size_t LauncherTest::CountLog(const std::string& exact) {
    std::size_t n = 0;
    for (const auto& m : h.log().messages())
        if (m == exact) ++n;
    return n;
}

void LauncherTest::ExpectNoSecretsLogged() {
    for (const auto& m : h.log().messages()) EXPECT_EQ(m.find(kClientToken), std::string::npos) << m;
}

}  // namespace launchertest
