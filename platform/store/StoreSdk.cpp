#include "platform/store/StoreSdk.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "platform/cloud/CloudStore.h"
#include "platform/store/SignInDialog.h"

namespace platform::store {

namespace {

struct State {
    bool initialised = false;
    ClientSettings settings;
    std::optional<StoreAccount> current;
    std::string token;  // the current account's session on a shared store; secret
    engine::Ref<SignInDialog> dialog;
    std::string session_problem;
};

State& S() {
    static State state;
    return state;
}

constexpr const char* kNotInitialisedText = "商店SDK尚未初始化";

void RequireInit() {
    if (!S().initialised) throw StoreError(kNotInitialised, kNotInitialisedText);
}

std::filesystem::path SessionFile() {
    if (!S().settings.session_file.empty()) return S().settings.session_file;
    return std::filesystem::path(engine::Application::persistentDataPath()) / "store" / "session.json";
}

// A session is an id and a token; a file much larger is not one.
constexpr std::size_t kMaxSessionBytes = 64 * 1024;

struct Session {
    std::string object_id;
    std::string token;  // empty for local accounts
};

// The remembered account; none when there is no session (an unreadable one is reported and
// counts as none). The report never quotes the file: it may hold a session token.
std::optional<Session> ReadSession() {
    const auto file = SessionFile();
    if (!engine::File::Exists(file)) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(engine::File::ReadAllText(file, kMaxSessionBytes), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Debug::LogWarning("store session unreadable (not a JSON object), nobody signed in");
            return std::nullopt;
        }
        Session session;
        if (json.contains("objectId") && json["objectId"].is_string())
            session.object_id = json["objectId"].get<std::string>();
        if (json.contains("sessionToken") && json["sessionToken"].is_string())
            session.token = json["sessionToken"].get<std::string>();
        if (!session.object_id.empty()) return session;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("store session unreadable, nobody signed in: ") + e.what());
    }
    return std::nullopt;
}

// A session that cannot be written keeps the account signed in for this run only.
void WriteSession(const Session& session) {
    const auto file = SessionFile();
    nlohmann::json json{{"objectId", session.object_id}};
    if (!session.token.empty()) json["sessionToken"] = session.token;
    try {
        engine::Directory::CreateDirectory(file.parent_path());
        engine::File::WriteAllText(file, json.dump() + "\n");  // owner-only, like every file we write
        S().session_problem.clear();
    } catch (const std::exception& e) {
        // The error names the file; the text never quotes its content (it holds the token).
        S().session_problem = std::string(
                                  "the store session file cannot be written, so the account is signed in for this "
                                  "run only: ") +
                              e.what();
        engine::Debug::LogError(S().session_problem);
    }
}

cloud::PasswordAccounts* PasswordAccounts() {
    return cloud::HasCurrentStore() ? cloud::CurrentStore().Accounts() : nullptr;
}

void SignedIn(const StoreAccount& account, const std::string& token = "") {
    S().current = account;
    S().token = token;
    if (auto* accounts = PasswordAccounts()) {
        accounts->UseSession(account.ObjectId(), token);
    } else {
        cloud::CurrentStore().SetAccount(account.ObjectId());
    }
    WriteSession({account.ObjectId(), token});
}

// Fails with a StoreError, before anything is forgotten, when the session file stays.
void SignedOut() {
    const auto file = SessionFile();
    try {
        engine::File::Delete(file);
    } catch (const engine::IOError& e) {
        // Where no session file can be (a file in place of its folder) there is nothing to forget.
        if (engine::File::Exists(file)) {
            engine::Debug::LogError(std::string("the store session file cannot be removed: ") + e.what());
            throw StoreError(kSessionFileUnusable, e.what());
        }
    }
    S().current.reset();
    S().token.clear();
    if (auto* accounts = PasswordAccounts()) {
        accounts->UseSession("", "");
    } else if (cloud::HasCurrentStore()) {
        cloud::CurrentStore().SetAccount("");
    }
}

[[noreturn]] void RethrowAsStoreError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const StoreError&) {
        throw;
    } catch (const std::exception& e) {
        throw StoreError(kStoreUnavailable, e.what());
    }
}

// Completes in the next frame: answers never arrive inside the call that asked.
engine::Task<void> Later() {
    engine::Delay next(0.0f);
    co_await next;
}

struct Credentials {
    std::string nickname;
    std::string password;  // secret
};

// A new nickname signs up; a taken one must match its password.
engine::Task<cloud::AccountSession> SignUpOrLogIn(cloud::PasswordAccounts& accounts, Credentials c) {
    try {
        auto signing_up = accounts.SignUp(c.nickname, c.password);
        co_return co_await signing_up;
    } catch (const cloud::CloudError& e) {
        if (e.store_code() != cloud::kNicknameTaken) throw;
    }
    auto logging_in = accounts.LogIn(c.nickname, c.password);
    co_return co_await logging_in;
}

// The dialog with a password: it stays open through refused tries until a sign-in or a cancel.
engine::Task<StoreAccount> LoginWithPassword(cloud::PasswordAccounts& accounts) {
    struct Flow {
        std::shared_ptr<engine::TaskCompletionSource<Credentials>> attempt;
        bool cancelled = false;
    };
    auto flow = std::make_shared<Flow>();
    flow->attempt = std::make_shared<engine::TaskCompletionSource<Credentials>>();
    engine::Task<Credentials> next = flow->attempt->GetTask();
    S().dialog = SignInDialog::ShowWithPassword(
        [flow](const std::string& nickname, const std::string& password) {
            flow->attempt->SetResult(Credentials{nickname, password});
        },
        [flow] {
            S().dialog.reset();
            flow->cancelled = true;
            flow->attempt->SetException(std::make_exception_ptr(StoreError(kLoginCancelled, "用户取消登录")));
        });
    while (true) {
        const Credentials tried = co_await next;
        std::optional<cloud::AccountSession> session;
        std::string refusal;
        try {
            auto asking = SignUpOrLogIn(accounts, tried);
            session = co_await asking;
        } catch (const cloud::CloudError& e) {
            const bool wrong =
                e.code() == cloud::CloudErrorCode::AccessDenied && e.store_code() == cloud::kWrongPassword;
            refusal = wrong ? kWrongPasswordHint : kStoreUnreachableHint;
            if (!wrong) engine::Debug::LogWarning(std::string("store sign-in failed: ") + e.what());
        }
        if (flow->cancelled) throw StoreError(kLoginCancelled, "用户取消登录");  // left while the store answered
        if (session) {
            if (auto* d = S().dialog.get()) d->Accept();
            S().dialog.reset();
            StoreAccount account(session->account);
            SignedIn(account, session->token);
            co_return account;
        }
        flow->attempt = std::make_shared<engine::TaskCompletionSource<Credentials>>();
        next = flow->attempt->GetTask();
        if (auto* d = S().dialog.get()) d->Refuse(refusal);
    }
}

}  // namespace

std::string StoreAccount::ToText() const {
    return nlohmann::json{{"nickname", Nickname()}, {"objectId", ObjectId()}}.dump();
}

void StoreSdk::Init(ClientSettings settings) {
    S().settings = std::move(settings);
    S().initialised = true;
}

bool StoreSdk::IsInitialised() { return S().initialised; }
const std::string& StoreSdk::ClientId() { return S().settings.client_id; }
const std::string& StoreSdk::Region() { return S().settings.region; }

engine::Task<std::optional<StoreAccount>> StoreSdk::GetCurrentUser() {
    auto later = Later();
    co_await later;
    RequireInit();
    const std::optional<Session> session = ReadSession();
    cloud::PasswordAccounts* accounts = PasswordAccounts();
    if (!session || (accounts && session->token.empty())) {
        S().current.reset();
        co_return std::nullopt;
    }
    std::optional<cloud::CloudObject> found;
    std::exception_ptr failure;
    try {
        if (accounts) {
            // The store says whether the session still holds (it may have ended or expired).
            auto checking = accounts->AccountOf(session->token);
            found = co_await checking;
        } else {
            cloud::CloudQuery query(cloud::kUserClass);
            query.WhereEqualTo(cloud::kObjectIdKey, session->object_id);
            auto finding = cloud::CurrentStore().First(query);
            found = co_await finding;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) RethrowAsStoreError(failure);
    if (!found) {
        SignedOut();  // the remembered account or its session is gone
        co_return std::nullopt;
    }
    StoreAccount account(*found);
    SignedIn(account, session->token);
    co_return account;
}

engine::Task<StoreAccount> StoreSdk::Login() {
    // Refused at once (so a second flow never opens a second dialog), answered later like
    // every other request.
    std::optional<StoreError> refused;
    if (!S().initialised) {
        refused.emplace(kNotInitialised, kNotInitialisedText);
    } else if (S().dialog) {
        refused.emplace(kLoginInProgress, "登录进行中");
    }
    if (refused) {
        auto later = Later();
        co_await later;
        throw *refused;
    }

    if (auto* accounts = PasswordAccounts()) {
        auto signing_in = LoginWithPassword(*accounts);
        co_return co_await signing_in;
    }

    auto choice = std::make_shared<engine::TaskCompletionSource<std::string>>();
    engine::Task<std::string> chosen = choice->GetTask();
    S().dialog = SignInDialog::Show(
        [choice](const std::string& nickname) {
            S().dialog.reset();
            choice->SetResult(nickname);
        },
        [choice] {
            S().dialog.reset();
            choice->SetException(std::make_exception_ptr(StoreError(kLoginCancelled, "用户取消登录")));
        });
    const std::string nickname = co_await chosen;

    std::exception_ptr failure;
    std::optional<StoreAccount> account;
    try {
        cloud::CloudQuery query(cloud::kUserClass);
        query.WhereEqualTo("nickname", nickname);
        auto finding = cloud::CurrentStore().First(query);
        std::optional<cloud::CloudObject> existing = co_await finding;
        if (existing) {
            account.emplace(*existing);
        } else {
            cloud::CloudObject made(cloud::kUserClass);
            made.Set("nickname", nickname);
            auto saving = cloud::CurrentStore().Save(made);
            co_await saving;
            account.emplace(made);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) RethrowAsStoreError(failure);
    SignedIn(*account);
    co_return *account;
}

engine::Task<std::string> StoreSdk::FetchProfile() {
    auto later = Later();
    co_await later;
    RequireInit();
    if (!S().current) throw StoreError(kNotSignedIn, "未登录");
    co_return S().current->ToText();
}

engine::Task<void> StoreSdk::Logout() {
    auto later = Later();
    co_await later;
    RequireInit();
    cloud::PasswordAccounts* accounts = PasswordAccounts();
    if (accounts && !S().token.empty()) {
        // The session ends on the store, so the token is no use to anyone who finds it later.
        std::string failure;
        try {
            auto ending = accounts->EndSession(S().token);
            co_await ending;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty())
            engine::Debug::LogWarning("store sign-out: the session could not be ended on the store: " + failure);
    }
    SignedOut();
}

const std::string& StoreSdk::SessionProblem() { return S().session_problem; }

void StoreSdk::ResetForTests() {
    if (auto* d = S().dialog.get()) engine::Destroy(&d->gameObject());
    S() = State{};
}

}  // namespace platform::store
