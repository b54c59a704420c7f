// The first scene when a file of the data folder cannot be used: the preference file, the store's
// session file, the embedded account store. The player is told on the first scene what is wrong,
// the log has an error naming the file, and nothing ends as an unhandled error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "EmbeddedStoreFixture.h"
#include "launcher/TapSDKController.h"
#include "platform/store/StoreSdk.h"

namespace launchertest {
namespace {

namespace fs = std::filesystem;

const std::string kNotice = "Canvas/StoreNotice";
constexpr const char* kPrefsText = "本机设置文件（prefs.json）无法写入，\n登录信息和游戏设置不会被记下。";
constexpr const char* kSessionText = "登录状态无法保存（store/session.json），\n下次启动需要重新登录。";
constexpr const char* kStoreText = "本机账号数据（cloud.sqlite3）无法使用，\n暂时不能登录，请检查数据文件夹。";

class ADataFolderProblem : public EmbeddedStoreTest {
protected:
    ~ADataFolderProblem() override { fs::permissions(h.dataPath(), fs::perms::owner_all); }

    std::string Notice() const { return Shown(kNotice) ? ui.Label(kNotice + "/Text") : "(no notice)"; }
    bool AnErrorNames(const std::string& file) {
        for (const auto& m : h.log().messages(engine::LogLevel::Error))
            if (m.find(file) != std::string::npos) return true;
        return false;
    }
    void ExpectNothingUnhandled() {
        for (const auto& m : h.log().messages()) EXPECT_EQ(m.find("Unhandled"), std::string::npos) << m;
    }
    // Signed in and past the real-name check: the enter button opens the title.
    void ExpectEntryOpensTheTitle() {
        h.StepSeconds(0.6);
        ui.Press(kPanel + "BtnEnter");
        h.Step(2);
        EXPECT_EQ(SceneName(), "SceneTitle");
    }
    // A fresh run on the same data folder: the store's memory of this run is gone.
    void NextRun() {
        if (store_) CloseStore();
        platform::store::StoreSdk::ResetForTests();
        TapSDKController::用户ID.clear();
        TapSDKController::用户名.clear();
        h.log().Clear();
    }
};

// A folder where the preference file should be: the account is signed in all the same (its
// identity comes from the store), and the player hears that nothing is remembered.
TEST_F(ADataFolderProblem, APreferenceFileThatRefusesWritesIsToldAndTheAccountGoesOn) {
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(remembered ? "a remembered account" : "a sign-in through the dialog");
        fs::remove_all(h.dataPath() / "prefs.json");
        fs::remove_all(h.dataPath() / "store");
        if (remembered) SignedInEarlier("老玩家");
        fs::create_directory(h.dataPath() / "prefs.json");
        StartFirstScene();
        h.Step(3);
        if (!remembered) SignInThroughDialog("老玩家");
        EXPECT_EQ(Status(), "用户：老玩家已登录");
        EXPECT_EQ(TapSDKController::用户名, "老玩家");
        EXPECT_EQ(Notice(), kPrefsText);
        EXPECT_TRUE(AnErrorNames((h.dataPath() / "prefs.json").string()));
        ExpectEntryOpensTheTitle();
        ExpectNothingUnhandled();
        NextRun();
    }
}

// A file where the store's session folder should be: signed in for this run only.
TEST_F(ADataFolderProblem, ASessionFileThatCannotBeWrittenIsToldAndTheNextRunAsksAgain) {
    std::ofstream(h.dataPath() / "store") << "not a folder";
    StartFirstScene();
    h.Step(2);
    SignInThroughDialog("小村长");
    EXPECT_EQ(Status(), "用户：小村长已登录");
    EXPECT_EQ(Notice(), kSessionText);
    EXPECT_TRUE(AnErrorNames((h.dataPath() / "store").string()));
    // Nothing was remembered, so there is nothing to forget: the sign-out works.
    ui.Press(kPanel + "TapLogout");
    h.Step(3);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(Shown(kPanel + "TapLogin"));
    ui.Press(kPanel + "TapLogin");
    h.Step(2);
    SignInThroughDialog("小村长");
    ExpectEntryOpensTheTitle();
    ExpectNothingUnhandled();

    NextRun();
    StartFirstScene();
    h.Step(3);
    EXPECT_EQ(CountLog("开始Tap登录"), 1u) << "nothing was remembered";
    EXPECT_TRUE(Shown(kDialog + "/Nickname"));
}

// An account store whose file cannot be opened: the notice shows as soon as the scene does, a
// sign-in or a remembered account fails with an error naming the file, and the sign-in stays
// offered.
TEST_F(ADataFolderProblem, AnUnusableAccountStoreIsToldAtOnceAndOnEverySignIn) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool blockedForRoot;  // permissions do not stop root
    };
    const Case cases[] = {
        {"a folder", [this] { fs::create_directory(StoreFile()); }, false},
        {"/dev/zero", [this] { fs::create_symlink("/dev/zero", StoreFile()); }, false},
        {"unreadable",
         [this] {
             OpenStore();
             CloseStore();
             fs::permissions(StoreFile(), fs::perms::none);
         },
         true},
        {"a read-only data folder",
         [this] { fs::permissions(h.dataPath(), fs::perms::owner_read | fs::perms::owner_exec); }, true},
    };
    for (const Case& c : cases) {
        for (const bool remembered : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (remembered ? ", a remembered account" : ", a first start"));
            if (c.blockedForRoot && ::geteuid() == 0) continue;
            fs::permissions(h.dataPath(), fs::perms::owner_all);
            for (const char* name : {"cloud.sqlite3", "cloud.sqlite3-wal", "cloud.sqlite3-shm", "store"})
                fs::remove_all(h.dataPath() / name);
            if (remembered) {
                OpenStore();
                SignedInEarlier("老玩家");
                CloseStore();
                for (const char* name : {"cloud.sqlite3", "cloud.sqlite3-wal", "cloud.sqlite3-shm"})
                    fs::remove_all(h.dataPath() / name);
            }
            c.spoil();
            OpenStore();
            StartFirstScene();
            EXPECT_EQ(Notice(), kStoreText) << "told before any sign-in";
            EXPECT_TRUE(AnErrorNames(StoreFile().string()));
            h.log().Clear();
            if (!remembered) {
                StepUntil([&] { return h.Find(kDialog + "/Nickname") != nullptr; });
                ui.Type(kDialog + "/Nickname", "小村长");
                ui.Press(kDialog + "/Confirm");
            }
            StepUntil([&] { return AnErrorNames(StoreFile().string()); });
            h.Step(2);
            EXPECT_EQ(Notice(), kStoreText);
            EXPECT_TRUE(Shown(kPanel + "TapLogin")) << "the sign-in stays offered";
            EXPECT_FALSE(Shown(kPanel + "BtnEnter"));
            EXPECT_EQ(Status(), "");
            ExpectNothingUnhandled();
            NextRun();
        }
    }
}

}  // namespace
}  // namespace launchertest
