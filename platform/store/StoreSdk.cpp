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
  engine::Ref<SignInDialog> dialog;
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

// The remembered account id; none when there is no session (an unreadable one is reported and
// counts as none).
std::optional<std::string> ReadSession() {
  const auto file = SessionFile();
  if (!engine::File::Exists(file)) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(engine::File::ReadAllText(file));
    if (json.contains("objectId") && json["objectId"].is_string() && !json["objectId"].get<std::string>().empty())
      return json["objectId"].get<std::string>();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("store session unreadable, nobody signed in: ") + e.what());
  }
  return std::nullopt;
}

void WriteSession(const std::string& object_id) {
  const auto file = SessionFile();
  engine::Directory::CreateDirectory(file.parent_path());
  engine::File::WriteAllText(file, nlohmann::json{{"objectId", object_id}}.dump() + "\n");
}

void SignedIn(const StoreAccount& account) {
  S().current = account;
  cloud::CurrentStore().SetAccount(account.ObjectId());
  WriteSession(account.ObjectId());
}

void SignedOut() {
  S().current.reset();
  if (cloud::HasCurrentStore()) cloud::CurrentStore().SetAccount("");
  engine::File::Delete(SessionFile());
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
  const std::optional<std::string> id = ReadSession();
  if (!id) {
    S().current.reset();
    co_return std::nullopt;
  }
  cloud::CloudQuery query(cloud::kUserClass);
  query.WhereEqualTo(cloud::kObjectIdKey, *id);
  std::optional<cloud::CloudObject> found;
  std::exception_ptr failure;
  try {
    auto finding = cloud::CurrentStore().First(query);
    found = co_await finding;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) RethrowAsStoreError(failure);
  if (!found) {
    SignedOut();  // the remembered account is gone
    co_return std::nullopt;
  }
  StoreAccount account(*found);
  SignedIn(account);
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
  SignedOut();
}

void StoreSdk::ResetForTests() {
  if (auto* d = S().dialog.get()) engine::Destroy(&d->gameObject());
  S() = State{};
}

}  // namespace platform::store
