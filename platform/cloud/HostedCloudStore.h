#pragma once
// The hosted cloud store: objects kept by a Parse Server that many players share, reached over
// its REST API (ParseRest.h says what goes over the wire). Accounts have passwords and sessions.
//
// Rules:
// - Requests run on one worker thread of the store's own, in the order they were made, over one
//   kept-alive connection; each answer is posted back to the engine's main thread (a frame's
//   completion phase), as the embedded store's are. Each request counts as a background job of
//   the engine, so quitting waits for saves in flight. Destruction finishes the requests already
//   made, then stops.
// - Connecting and each answer have `timeout_seconds`; a store that does not answer in time, is
//   unreachable, or answers what is not JSON fails the request with CloudError (Unavailable).
//   The store's own refusals keep its code (store_code()) and message; refused writes (its ACL,
//   its triggers, no session) are AccessDenied.
// - https is verified against the system's certificate authorities; plain http is only taken for
//   this machine (ServiceAddress.h). Redirects are not followed (they would carry the headers
//   elsewhere).
// - Every request carries X-Parse-Application-Id and, while an account is signed in, its
//   X-Parse-Session-Token. The token never appears in a log line or an error message.
// - Find without a limit reads every match, a page of 1000 at a time. A descending order keeps
//   the embedded store's rules: ties in creation order, objects lacking the key after the others
//   (a second request, made only when the first did not fill the limit).
// - The owner of an object is the one account its ACL lets write (new objects are given "the
//   account writes, everybody reads"); the store's own records have none.
// - createdAt and updatedAt are the store's; they are not values of the object.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/cloud/CloudStore.h"
#include "platform/cloud/WorkerThread.h"
#include "platform/settings/ServiceAddress.h"

namespace platform::cloud {

class HostedCloudStore : public ICloudStore, public PasswordAccounts {
public:
    struct Options {
        settings::ServiceAddress address;
        std::string app_id = "tindrel";
        int timeout_seconds = 5;
    };

    explicit HostedCloudStore(Options options);
    ~HostedCloudStore() override;

    engine::Task<std::vector<CloudObject>> Find(CloudQuery query) override;
    engine::Task<void> Save(CloudObject object) override;
    void SetAccount(std::string account_id) override;
    const std::string& Account() const override { return account_; }
    PasswordAccounts* Accounts() override { return this; }

    engine::Task<AccountSession> SignUp(std::string nickname, std::string password) override;
    engine::Task<AccountSession> LogIn(std::string nickname, std::string password) override;
    engine::Task<std::optional<CloudObject>> AccountOf(std::string token) override;
    engine::Task<void> EndSession(std::string token) override;
    void UseSession(std::string account_id, std::string token) override;

    class Connection;  // the worker's HTTP client

private:
    engine::Task<AccountSession> StartSession(std::string what, std::string path, std::string nickname,
                                              nlohmann::json body);

    Options options_;
    std::string account_;
    std::string token_;  // secret; copied into each request when it is made (main thread)
    std::unique_ptr<WorkerThread<Connection>> worker_;
};

}  // namespace platform::cloud
