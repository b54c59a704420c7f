#pragma once
// The game-store account SDK: accounts are objects of the cloud store's user class
// (cloud::kUserClass) with a "nickname" key, signed in through our own sign-in dialog. On the
// embedded store they are local (a nickname is enough); on a store with password accounts
// (ICloudStore::Accounts(), the hosted store) they have passwords and sessions.
//
// Rules:
// - Init(settings) starts the SDK; every other call before it fails with StoreError
//   kNotInitialised. The client token is kept for a hosted store and never logged or shown.
// - Every operation returns at once and completes later on the main thread.
// - GetCurrentUser(): the account signed in on this machine, remembered across runs in
//   <data folder>/store/session.json; none when nobody is signed in (or the remembered account
//   is gone from the cloud store). Telling the cloud store who is signed in is part of it.
// - Login(): shows the sign-in dialog (SignInDialog.h) over the current scene. Confirm with a
//   nickname signs in the account of that nickname, made on first use (object id: 24 random
//   lower-case hex digits); cancel, or the dialog's scene ending first, fails with
//   kLoginCancelled (80002) and a message. A second Login() while the dialog is open fails with
//   kLoginInProgress. A cloud store failure becomes kStoreUnavailable with the store's message.
// - With password accounts: the dialog also asks for a password. A new nickname signs up, a
//   taken one must match its password; a wrong one shows kWrongPasswordHint in the dialog and
//   signs nobody in, a store that cannot be reached kStoreUnreachableHint (and one warning); the
//   dialog stays open for another try. The session token is kept in the session file
//   (owner-only) beside the object id and never logged; GetCurrentUser() asks the store whether
//   the session still holds (one that does not: nobody signed in, the file is removed), and a
//   store that cannot be asked fails it with kStoreUnavailable. Logout() ends the session on the
//   store, then forgets it; when the store cannot be reached it is forgotten all the same, with
//   a warning.
// - FetchProfile(): a JSON text of the signed-in account ({"nickname":..,"objectId":..}); no
//   secrets. Fails with kNotSignedIn when nobody is.
// - Logout(): forgets the account (also across runs). A session file that cannot be removed
//   fails it with kSessionFileUnusable and the account stays signed in (it would be remembered).
// - A session file that cannot be written (a file where its folder should be, a read-only data
//   folder) does not undo a sign-in: the account is signed in for this run only, the error is
//   logged naming the file, and SessionProblem() says so until a later write succeeds.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Task.h"
#include "platform/cloud/CloudObject.h"

namespace platform::store {

inline constexpr int kLoginCancelled = 80002;
inline constexpr int kLoginInProgress = 80003;
inline constexpr int kNotInitialised = 80010;
inline constexpr int kNotSignedIn = 80011;
inline constexpr int kStoreUnavailable = 80020;
inline constexpr int kSessionFileUnusable = 80021;

inline constexpr const char* kWrongPasswordHint = "密码错误，请重新输入";
inline constexpr const char* kStoreUnreachableHint = "暂时无法连接账号服务器，请稍后再试";

class StoreError : public std::runtime_error {
public:
    StoreError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

struct ClientSettings {
    std::string client_id;
    std::string client_token;  // secret
    std::string server_address;
    std::string region;
    // Where the signed-in account is remembered; empty: <data folder>/store/session.json.
    std::filesystem::path session_file;
};

// A store account (the cloud object of the user class).
class StoreAccount {
public:
    explicit StoreAccount(cloud::CloudObject object) : object_(std::move(object)) {}
    // Empty when the account has none.
    const std::string& ObjectId() const { return object_.ObjectId(); }
    std::string Nickname() const { return object_.Get<std::string>("nickname"); }
    // A key of the account object as text ("nickname").
    std::string Get(const std::string& key) const { return object_.Get<std::string>(key); }
    // {"nickname":..,"objectId":..}
    std::string ToText() const;
    const cloud::CloudObject& Object() const { return object_; }

private:
    cloud::CloudObject object_;
};

class StoreSdk {
public:
    static void Init(ClientSettings settings);
    static bool IsInitialised();
    static const std::string& ClientId();
    static const std::string& Region();

    static engine::Task<std::optional<StoreAccount>> GetCurrentUser();
    static engine::Task<StoreAccount> Login();
    static engine::Task<std::string> FetchProfile();
    static engine::Task<void> Logout();
    // Why the signed-in account will not be remembered for the next run; empty when it will be.
    static const std::string& SessionProblem();

    // Tests only: back to the state before Init (closes an open dialog).
    static void ResetForTests();
};

}  // namespace platform::store
