/*
 * Leads the player from consent through store sign-in and the real-name check to the next scene.
 * Awake binds the controls and sets up the store client before the first lookup; CheckLoginAsync
 * then takes over a remembered account or starts TryTapLoginAsync. A sign-in sets TapLoged,
 * OnAntiResult sets AntiLoged, and EnterGame wants both. The coroutines may outlive the scene, so
 * they test a handle to the behaviour before touching scene objects, while the account statics are
 * shared with later scenes.
 */
#include "launcher/TapSDKController.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/ShownName.h"
#include "platform/realname/RealNameService.h"
#include "platform/settings/Settings.h"
#include "platform/store/StoreSdk.h"

using engine::Debug;
using engine::PlayerPrefs;
using platform::realname::RealNameService;
using platform::store::StoreAccount;
using platform::store::StoreSdk;

namespace {

constexpr const char* kCanvas = "Canvas";

// What the notice says of each problem of the data folder.
constexpr const char* kPrefsNotice = "本机设置文件（prefs.json）无法写入，\n登录信息和游戏设置不会被记下。";
constexpr const char* kSessionNotice = "登录状态无法保存（store/session.json），\n下次启动需要重新登录。";
constexpr const char* kSessionKeptNotice = "登录状态无法从本机清除（store/session.json），\n账号仍保持登录。";

std::string LocalStoreNotice() {
    const std::filesystem::path file =
        platform::settings::Current().CloudDatabasePath(engine::Application::persistentDataPath());
    return "本机账号数据（" + file.filename().string() + "）无法使用，\n暂时不能登录，请检查数据文件夹。";
}

// Why the account store cannot be used at all (the store logged it, naming its file); empty when it can.
std::string StoreOpeningProblem() {
    // Empty also when no store is current, so StoreProblem then returns false for an unavailable
    // store and the failure gets no notice.
    return platform::cloud::HasCurrentStore() ? platform::cloud::CurrentStore().OpeningProblem() : std::string();
}

engine::GameObject& RequireObject(const std::string& pathUnderCanvas) {
    // The search runs in the active scene. A coroutine must therefore know that its behaviour
    // still lives before it calls anything that ends here, since another scene need not have the
    // path and the call would throw.
    engine::GameObject* o =
        engine::SceneManager::GetActiveScene().FindByPath(std::string(kCanvas) + "/" + pathUnderCanvas);
    if (!o) throw std::runtime_error("The first scene has no Canvas/" + pathUnderCanvas);
    return *o;
}

// What an account or profile line may show: the object id and the nickname, nothing that
// authenticates the account.
std::string IdentityText(const std::string& objectId, const std::string& nickname) {
    return nlohmann::json{{"nickname", nickname}, {"objectId", objectId}}.dump();
}

// Builds a new text from two picked fields instead of passing the profile on, so whatever else it
// holds stays out of the log.
std::string ProfileText(const std::string& profileJson) {
    std::string objectId, nickname;
    // With exceptions off, malformed text yields a discarded value, for which is_object() is
    // false; both fields then stay empty.
    const nlohmann::json profile = nlohmann::json::parse(profileJson, nullptr, /*allow_exceptions=*/false);
    if (profile.is_object()) {
        // A field of another type, such as a numeric objectId of 7, is treated as absent, because
        // get<std::string>() would throw on it.
        if (auto it = profile.find("objectId"); it != profile.end() && it->is_string())
            objectId = it->get<std::string>();
        if (auto it = profile.find("nickname"); it != profile.end() && it->is_string())
            nickname = it->get<std::string>();
    }
    return IdentityText(objectId, nickname);
}

}  // namespace

void TapSDKController::Awake() {
    // Invoke finds its method by this name, so the registration has to come before the delayed
    // calls here and in TryTapLoginAsync.
    RegisterInvokable("CallAnti", [this] { CallAnti(); });
    BindControls();
    ShowStoreNotice();

    // The client settings must be in place before CheckLogin asks the SDK for the current user.
    SDKInit();
    if (PlayerPrefs::HasKey("CheckYinsi") && PlayerPrefs::GetInt("CheckYinsi") == 1) CheckYinsi = 1;
    if (CheckYinsi == 1) {
        CheckLogin();
        AntiInit();
        Invoke("CallAnti", 0.5f);
    } else {
        SeeYinsi();
    }
}

void TapSDKController::BindControls() {
    struct Binding {
        const char* path;
        void (TapSDKController::*method)();
    };
    static constexpr Binding kBindings[] = {
        {"MainPanel/TapLogin", &TapSDKController::CheckLogin}, {"MainPanel/TapLogout", &TapSDKController::TapLogout},
        {"MainPanel/BtnEnter", &TapSDKController::EnterGame},  {"BtnYinsi", &TapSDKController::SeeYinsi},
        {"yinsi/Card/Agree", &TapSDKController::AgreeYinsi},   {"yinsi/Card/Refuse", &TapSDKController::AgaistYinsi},
    };
    // A missing object or button throws here, while the scene starts, instead of showing up later
    // as a tap that does nothing.
    for (const Binding& b : kBindings) {
        auto* button = RequireObject(b.path).GetComponent<engine::ui::Button>();
        if (!button) throw std::runtime_error(std::string("No button on Canvas/") + b.path);
        button->onClick.AddListener([this, method = b.method] { (this->*method)(); });
    }
}

void TapSDKController::ShowStoreNotice() {
    // The two cases below differ in their text: the first writes its own, the second only reveals
    // the notice with the text it already has.
    if (!platform::cloud::HasCurrentStore()) return;
    // Its file cannot be opened: nobody can sign in, and the player hears it before trying.
    if (!StoreOpeningProblem().empty()) ShowNotice(LocalStoreNotice());
    // It found its file damaged and started afresh: say why sign-in is asked again.
    else if (!platform::cloud::CurrentStore().OpeningNotice().empty()) SetShown("StoreNotice", true);
}

void TapSDKController::SDKInit() {
    Debug::Log("========TapSDK初始化========");
    const auto& s = platform::settings::Current();
    platform::store::ClientSettings client;
    client.client_id = s.StoreClientId();
    client.client_token = s.StoreClientToken();
    client.server_address = s.StoreServerAddress();
    client.region = s.StoreRegion();
    StoreSdk::Init(std::move(client));
}

// The button needs a plain void method, so the task is let go; with nobody awaiting it, the
// coroutine has to deal with its own failures.
void TapSDKController::CheckLogin() { CheckLoginAsync().Forget(); }

engine::Task<> TapSDKController::CheckLoginAsync() {
    // A handle instead of a bare this: it reads as empty once the behaviour is destroyed, which
    // the checks after co_await rely on.
    engine::Ref<TapSDKController> self(this);
    auto lookup = StoreSdk::GetCurrentUser();
    std::optional<StoreAccount> account;
    // Tells a failed lookup from one that found nobody. Both leave account empty, but only the
    // second may start a sign-in.
    bool answered = true;
    try {
        account = co_await lookup;
    } catch (const platform::store::StoreError& e) {
        // StoreProblem needs the scene for its notice. When the scene is gone, or the cause is not
        // a local file, the warning is logged instead.
        if (!self || !self->StoreProblem("account lookup", e)) StoreWarning("account lookup", e);
        answered = false;
    }
    if (!answered) {
        // Nobody counts as signed in; the sign-in button stays offered for another try.
        if (self) ShowSignedOut();
        co_return;
    }
    // With no account there is nothing to write, so that case counts as remembered and raises no
    // notice. AdoptIdentity is static and can run after the behaviour has gone.
    const bool remembered = !account || AdoptIdentity(account->ObjectId(), account->Nickname());
    // The scene was left while the lookup ran: the identity above outlives it, the rest does not.
    if (!self) co_return;
    if (!remembered) ShowNotice(kPrefsNotice);
    // The exchange empties straightTo_ as it reads it, so the detour is taken once and a later
    // visit leads to the title again.
    if (account && !straightTo_.empty()) {
        // A start straight into a variant: the remembered account goes on there at once.
        engine::SceneManager::LoadScene(std::exchange(straightTo_, std::string()));
        co_return;
    }
    if (account) {
        SetShown("MainPanel/TapLogin", false);
        SetShown("MainPanel/TapLogout", true);
        Debug::Log("Tap已登录");
        TapLoged = true;
        ShowStatus("用户：" + platform::cloud::ShownName(用户名) + "已登录");
        SetShown("MainPanel/BtnEnter", true);
        ShowEntryOpen();
        ShowSessionProblem();
    } else {
        // The controls change before the sign-in starts, so that a sign-in finishing at once
        // does not have its result hidden again.
        ShowSignedOut();
        TryTapLogin();
        Debug::Log("开始Tap登录");
    }
}

void TapSDKController::TryTapLogin() { TryTapLoginAsync().Forget(); }

engine::Task<> TapSDKController::TryTapLoginAsync() {
    engine::Ref<TapSDKController> self(this);
    try {
        auto login = StoreSdk::Login();
        const StoreAccount account = co_await login;
        const std::string objectId = account.ObjectId();
        const std::string nickname = account.Nickname();
        Debug::Log("login success:" + IdentityText(objectId, nickname));
        // Nothing has been stored up to this point, so an empty id or an abandoned scene leaves
        // the statics and preferences as they were.
        if (objectId.empty() || !self) co_return;
        TapLoged = true;
        auto fetch = StoreSdk::FetchProfile();
        const std::string profile = co_await fetch;
        Debug::Log("profile: " + ProfileText(profile));
        Debug::Log("登录成功");
        // Tested again because the scene may have been left during the profile fetch. The identity
        // below is stored either way, as later scenes read it.
        if (self) {
            SetShown("MainPanel/TapLogin", false);
            SetShown("MainPanel/TapLogout", true);
            SetShown("MainPanel/BtnEnter", true);
            ShowEntryOpen();
        }
        const bool remembered = WritePrefs([&] {
            PlayerPrefs::SetString("objectId", objectId);
            PlayerPrefs::SetString("nickname", nickname);
        });
        用户ID = objectId;
        用户名 = nickname;
        if (!self) co_return;
        ShowStatus("用户：" + platform::cloud::ShownName(用户名) + "已登录");
        ShowSessionProblem();
        if (!remembered) ShowNotice(kPrefsNotice);
        // Scheduled after 用户名 is set, since CallAnti hands that name to the real-name service.
        Invoke("CallAnti", 0.5f);
    } catch (const platform::store::StoreError& e) {
        Debug::Log("encounter exception:" + std::to_string(e.code()) + " message:" + e.what());
        // A cancelled sign-in is the player's own choice, so it gets a log line and no notice.
        if (e.code() == platform::store::kLoginCancelled) Debug::Log("登录取消");
        else if (self) self->StoreProblem("sign-in", e);  // told when a file of the data folder is the cause
    } catch (...) {
        // Any other failure ends the sign-in without a word.
    }
}

void TapSDKController::TapLogout() { TapLogoutAsync().Forget(); }

engine::Task<> TapSDKController::TapLogoutAsync() {
    engine::Ref<TapSDKController> self(this);
    bool signedOut = true;
    try {
        auto logout = StoreSdk::Logout();
        co_await logout;
    } catch (const platform::store::StoreError& e) {
        // The account stays signed in.
        if (!self || !self->StoreProblem("sign-out", e)) StoreWarning("sign-out", e);
        signedOut = false;
    }
    // A failed sign-out ends here with flags, statics and preferences untouched, so they still
    // agree with the account that remains signed in.
    if (!signedOut) co_return;
    try {
        // The answer is not used and a StoreError is only logged: the sign-out has already
        // succeeded, and the clearing below has to go on.
        auto lookup = StoreSdk::GetCurrentUser();
        (void)co_await lookup;
    } catch (const platform::store::StoreError& e) {
        StoreWarning("account lookup", e);
    }
    if (self) ShowSignedOut();
    Debug::Log("已退出登录");
    if (self) {
        // AntiLoged falls together with TapLoged because the check was passed by the account that
        // left; the next one must pass its own. Both change before ShowEntryOpen, which reads
        // them.
        TapLoged = false;
        AntiLoged = false;
        SetShown("MainPanel/Anti", false);
        ShowEntryOpen();
    }
    // Even when the scene was left meanwhile: no later scene may go on with a signed-out account.
    const bool forgotten = WritePrefs([] {
        PlayerPrefs::SetString("objectId", "");
        PlayerPrefs::SetString("nickname", "");
    });
    // Cleared even when the preferences refused the write. An empty 用户ID also keeps the V2 lock of
    // the title screen shut.
    用户ID.clear();
    用户名.clear();
    if (self) ShowStatus("");
    if (self && !forgotten) ShowNotice(kPrefsNotice);
}

// Hands the service its result callback, so it has to run before a StartCheck whose answer should
// reach OnAntiResult.
void TapSDKController::AntiInit() {
    Debug::Log("开始检测实名");
    engine::Ref<TapSDKController> self(this);
    RealNameService::Init(platform::settings::Current().StoreClientId(), /*switch_account=*/false,
                          [self](int code, const std::string& errorMsg) {
                              // A result arriving after the first scene was left has nothing to change.
                              if (TapSDKController* controller = self.get()) controller->OnAntiResult(code, errorMsg);
                          });
}

void TapSDKController::CallAnti() {
    // Without a signed-in account there is no name to check, and the call does nothing.
    if (TapLoged) RealNameService::StartCheck(用户名, /*is_store_user=*/true);
}

void TapSDKController::OnAntiResult(int code, const std::string& errorMsg) {
    Debug::Log("code: " + std::to_string(code) + " error Message: " + errorMsg);
    // Any code other than kPassed, errors included, counts as not passed and closes entry.
    if (code == platform::realname::kPassed) {
        AntiLoged = true;
        RealNameService::EnterGame();
        Debug::Log("实名制通过");
        SetShown("MainPanel/Anti", false);
        ShowEntryOpen();
    } else {
        AntiLoged = false;
        Debug::Log("实名制未通过");
        SetShown("MainPanel/Anti", true);
        ShowEntryOpen();
    }
}

// Static, so a scene can be named before this behaviour exists. CheckLoginAsync or EnterGame uses
// it up.
void TapSDKController::GoStraightTo(std::string scene) { straightTo_ = std::move(scene); }

void TapSDKController::EnterGame() {
    // Repeats the button's own condition, so a call that does not come from a tap is refused as
    // well.
    if (!TapLoged || !AntiLoged) return;
    // With straightTo_ at "TindrelV2", next becomes "TindrelV2" and straightTo_ is emptied; the
    // following entry then yields "SceneTitle".
    const std::string next = straightTo_.empty() ? "SceneTitle" : std::exchange(straightTo_, std::string());
    engine::SceneManager::LoadScene(next);
}

void TapSDKController::SeeYinsi() { SetShown("yinsi", true); }

void TapSDKController::AgreeYinsi() {
    // A refused write costs only the record for the next start; the consent still holds for this
    // run and sign-in goes on.
    if (!WritePrefs([] { PlayerPrefs::SetInt("CheckYinsi", 1); })) ShowNotice(kPrefsNotice);
    CheckYinsi = 1;
    SetShown("yinsi", false);
    CheckLogin();
}

void TapSDKController::AgaistYinsi() {
    WritePrefs([] { PlayerPrefs::SetInt("CheckYinsi", 0); });  // the game quits all the same
    CheckYinsi = 0;
    engine::Application::Quit();
}

void TapSDKController::ShowSignedOut() {
    SetShown("MainPanel/TapLogin", true);
    SetShown("MainPanel/TapLogout", false);
    SetShown("MainPanel/BtnEnter", false);
}

void TapSDKController::StoreWarning(const char* step, const platform::store::StoreError& e) {
    Debug::LogWarning(std::string("TapSDKController: ") + step + " failed (" + std::to_string(e.code()) +
                      "): " + e.what());
}

void TapSDKController::SetShown(const char* path, bool shown) { RequireObject(path).SetActive(shown); }

void TapSDKController::ShowEntryOpen() {
    auto* button = RequireObject("MainPanel/BtnEnter").GetComponent<engine::ui::Button>();
    // Reads both flags at the moment of the call, so it must be called again after either changes.
    // TapLoged true with AntiLoged false leaves the button visible but not pressable.
    if (button) button->interactable = TapLoged && AntiLoged;
}

void TapSDKController::ShowStatus(const std::string& text) {
    auto* label = RequireObject("Text").GetComponent<engine::ui::Text>();
    if (!label) throw std::runtime_error("No text on Canvas/Text");
    label->SetText(text);
}

bool TapSDKController::AdoptIdentity(const std::string& objectId, const std::string& nickname) {
    bool written = true;
    // Writes only on a difference, and then both values: stored "a1" and "Ann" against "a1" and
    // "Anna" rewrites the pair.
    if (PlayerPrefs::GetString("objectId") != objectId || PlayerPrefs::GetString("nickname") != nickname) {
        written = WritePrefs([&] {
            PlayerPrefs::SetString("objectId", objectId);
            PlayerPrefs::SetString("nickname", nickname);
        });
        if (written)
            Debug::Log(
                "TapSDKController: stored account id and nickname did not match the signed-in account; corrected");
    }
    // Set whether or not the write succeeded, so the run goes on with the account the store
    // reported.
    用户ID = objectId;
    用户名 = nickname;
    return written;
}

bool TapSDKController::WritePrefs(const std::function<void()>& write) {
    // Catching here keeps a refused write from cutting the caller short; TryTapLoginAsync, for
    // one, still has to set the statics.
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        // The identity lives on in the statics; only the copy in the preferences is missing.
        const auto file = std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.json";
        Debug::LogError("TapSDKController: the preference file " + file.string() + " refused a write: " + e.what());
        return false;
    }
}

// True means the player has been shown a notice, which is how CheckLoginAsync and TapLogoutAsync
// know to leave out their warning line.
bool TapSDKController::StoreProblem(const char* step, const platform::store::StoreError& e) {
    if (e.code() == platform::store::kSessionFileUnusable) {
        ShowNotice(kSessionKeptNotice);
        return true;
    }
    // Anything else (a store that did not answer this time) is no file of ours.
    if (e.code() != platform::store::kStoreUnavailable || StoreOpeningProblem().empty()) return false;
    // The store's message names its file and the reason.
    Debug::LogError(std::string("TapSDKController: ") + step + " failed (" + std::to_string(e.code()) +
                    "): " + e.what());
    ShowNotice(LocalStoreNotice());
    return true;
}

void TapSDKController::ShowSessionProblem() {
    if (!platform::store::StoreSdk::SessionProblem().empty()) ShowNotice(kSessionNotice);
}

// There is one label, so a later notice replaces an earlier one. If both the session and the
// preferences fail, CheckLoginAsync ends on the session text and TryTapLoginAsync on the
// preferences text.
void TapSDKController::ShowNotice(const std::string& text) {
    auto* label = RequireObject("StoreNotice/Text").GetComponent<engine::ui::Text>();
    if (!label) throw std::runtime_error("No text on Canvas/StoreNotice/Text");
    label->SetText(text);
    SetShown("StoreNotice", true);
}
