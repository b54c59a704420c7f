// The first scene over the embedded account store in the data folder, as the program runs it:
// a damaged store file is kept aside, the player is told and signs in again; the files a sign-in
// leaves are the owner's only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "EmbeddedStoreFixture.h"
#include "launcher/TapSDKController.h"

namespace launchertest {
namespace {

namespace fs = std::filesystem;

class OnTheEmbeddedStore : public EmbeddedStoreTest {
protected:
    // The sign-in dialog must already be open. Returns once the enter button shows.
    void SignInWith(const std::string& nickname) {
        ui.Type(kDialog + "/Nickname", nickname);
        ui.Press(kDialog + "/Confirm");
        StepUntil([&] { return Shown(kPanel + "BtnEnter"); });
    }
    // SQLite keeps -wal and -shm files beside a database. Those are left out, so one store kept
    // aside counts once even if its companions moved with it.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(h.dataPath())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("cloud.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(e.path());
        }
        return found;
    }
    static mode_t ModeOf(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        // The mask drops the file type bits and keeps the permissions: 0100600 becomes 0600.
        return st.st_mode & 07777;
    }
};

TEST_F(OnTheEmbeddedStore, ADamagedStoreIsKeptAsideThePlayerIsToldAndSignsInAgain) {
    struct Case {
        const char* why;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"garbage",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(9000, 'x'); }},
        {"cut off", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Copies from the row before would otherwise add to the count, which must be exactly 1 for
        // each kind of damage.
        for (const auto& p : KeptAside()) fs::remove(p);
        fs::remove(StoreFile());
        OpenStore();
        const std::string before = SignedInEarlier("老玩家");
        // The store is closed before its file is damaged, so the next OpenStore has to take what
        // is on disk.
        CloseStore();
        c.damage(StoreFile());
        OpenStore();

        StartFirstScene();
        StepUntil([&] { return CountLog("开始Tap登录") > 0; });
        EXPECT_TRUE(Shown("Canvas/StoreNotice"));
        EXPECT_EQ(ui.Label("Canvas/StoreNotice/Text"), "本机账号数据已损坏，已另存一份并重新建立。\n请重新登录。");
        EXPECT_EQ(KeptAside().size(), 1u);
        EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "damaged"));
        // A damaged store is something the program recovers from, so it is logged as a warning and
        // not as an error.
        EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
        // The remembered account is gone with the old file: the sign-in is offered at once.
        EXPECT_EQ(CountLog("开始Tap登录"), 1u);
        EXPECT_TRUE(Shown(kPanel + "TapLogin"));
        SignInWith("老玩家");
        EXPECT_EQ(TapSDKController::用户名, "老玩家");
        EXPECT_NE(TapSDKController::用户ID, before);  // a new account in the fresh store
        h.StepSeconds(0.6);
        ui.Press(kPanel + "BtnEnter");
        h.Step(2);
        EXPECT_EQ(SceneName(), "SceneTitle");
        CloseStore();
        // CountLog looks at all lines since the last clear. With the old ones left in, the next
        // row's wait would end at once and its count of sign-ins would be 2.
        h.log().Clear();
    }
}

TEST_F(OnTheEmbeddedStore, AStartOnAGoodStoreShowsNoNotice) {
    // The first opening only makes the account and its session; the start under test is the one
    // after the second opening.
    OpenStore();
    SignedInEarlier("老玩家");
    CloseStore();
    OpenStore();
    StartFirstScene();
    // With the remembered account still in the store, the start reports it as signed in and needs
    // no dialog.
    StepUntil([&] { return CountLog("Tap已登录") > 0; });
    EXPECT_FALSE(Shown("Canvas/StoreNotice"));
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(OnTheEmbeddedStore, TheFilesASignInLeavesAreForTheOwnerOnly) {
    OpenStore();
    StartFirstScene();
    StepUntil([&] { return CountLog("开始Tap登录") > 0; });
    SignInWith("小村长");
    EXPECT_EQ(ModeOf(StoreFile()), 0600u);
    // The modes are read while the store is open, because SQLite normally deletes the -wal and
    // -shm files when the last connection closes.
    EXPECT_EQ(ModeOf(StoreFile().string() + "-wal"), 0600u);
    EXPECT_EQ(ModeOf(StoreFile().string() + "-shm"), 0600u);
    // A folder needs the execute bit for its owner to reach the files inside, hence 0700 here and
    // 0600 for the files.
    EXPECT_EQ(ModeOf(h.dataPath() / "store"), 0700u);
    EXPECT_EQ(ModeOf(h.dataPath() / "store" / "session.json"), 0600u);
    EXPECT_EQ(ModeOf(h.dataPath() / "prefs.json"), 0600u);
    CloseStore();
}

}  // namespace
}  // namespace launchertest
