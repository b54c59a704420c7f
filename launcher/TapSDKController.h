#pragma once
// The first scene's behaviour: store SDK start-up, privacy consent, sign-in and sign-out, the
// real-name check, and the way on to the title screen.
//
// - Everything runs on the main thread; the asynchronous steps are main-thread coroutines that
//   stop quietly when this behaviour is gone before they resume (the scene was left). A store
//   step that fails (StoreError) is one warning in the debug log; a failed account lookup leaves
//   the sign-in button offered.
// - The account statics live for the whole run: they key every cloud record and the V2 lock. They
//   are the store layer's signed-in account (platform/store/SignedInAccount.h), which the
//   variants read. With a current store account they are taken from that account, never from the
//   preferences alone; the preferences "objectId" and "nickname" are corrected when they differ.
// - The client token and account secrets never reach the log: account and profile lines show the
//   object id and the nickname only.
// - Scene objects, under "Canvas": "Text" (status line), "yinsi" (privacy panel),
//   "MainPanel/TapLogin", "MainPanel/TapLogout", "MainPanel/BtnEnter", "MainPanel/Anti",
//   "StoreNotice" (what keeps the player from signing in or being remembered: the account store
//   started afresh from a damaged file, cannot be used, or a file of the data folder refuses the
//   sign-in's writes; each such problem is also an error in the log naming the file).
//   Controls bound at creation: TapLogin → CheckLogin, TapLogout → TapLogout,
//   BtnEnter → EnterGame, BtnYinsi → SeeYinsi, yinsi's Agree → AgreeYinsi, Refuse → AgaistYinsi.
// - The enter button is shown once an account is signed in, but can be pressed only while entry
//   is open (signed in and the real-name check passed), so it never looks usable when it is not.
// - Sign-out also hides the real-name warning: it spoke of the account that has gone.
// - A start straight into a variant that needs the account (GoStraightTo) passes through this
//   scene: with a remembered account it opens that variant at once, otherwise after the sign-in
//   and the real-name check, where the enter button leads there instead of the title.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/store/SignedInAccount.h"

namespace platform::store {
class StoreError;
}

class TapSDKController : public engine::Behaviour {
public:
    static inline std::string& 用户ID = platform::store::SignedInAccount().用户ID;
    static inline std::string& 用户名 = platform::store::SignedInAccount().用户名;

    // The scene the next first scene opens in place of the title (empty: the title).
    static void GoStraightTo(std::string scene);

    void Awake() override;

    void CheckLogin();
    void TapLogout();
    void EnterGame();
    void SeeYinsi();
    void AgreeYinsi();
    void AgaistYinsi();

private:
    void BindControls();
    // Shows "StoreNotice" when the cloud store replaced a damaged file at its opening, or cannot
    // be used at all.
    void ShowStoreNotice();
    void SDKInit();
    void TryTapLogin();
    void AntiInit();
    void CallAnti();
    void OnAntiResult(int code, const std::string& errorMsg);

    engine::Task<> CheckLoginAsync();
    engine::Task<> TryTapLoginAsync();
    engine::Task<> TapLogoutAsync();

    // The sign-in button shown, sign-out and enter hidden.
    void ShowSignedOut();
    // An expected failure of a store step: one warning line.
    static void StoreWarning(const char* step, const platform::store::StoreError& e);
    void SetShown(const char* path, bool shown);
    // The enter button takes taps only while EnterGame would enter.
    void ShowEntryOpen();
    void ShowStatus(const std::string& text);
    // Takes the signed-in account's identity into the statics and the two preferences; false
    // when the preference file refused them (logged as an error).
    static bool AdoptIdentity(const std::string& objectId, const std::string& nickname);
    // Writes preferences; false, with an error in the log naming the file, when it refuses.
    static bool WritePrefs(const std::function<void()>& write);
    // A store step that failed because of a file of the data folder: the notice says which
    // (the local store's failures are logged here as errors, the session file's by the SDK).
    // False for any other failure.
    bool StoreProblem(const char* step, const platform::store::StoreError& e);
    void ShowNotice(const std::string& text);
    // After a sign-in: the account will not be remembered for the next run.
    void ShowSessionProblem();

    static inline std::string straightTo_;

    int CheckYinsi = 1;
    bool TapLoged = false;
    bool AntiLoged = false;
};
