#pragma once
// The cloud object store the game talks to, and the store installed for this run.
//
// Rules:
// - Every request returns at once; its task completes later, on the main thread, in a frame's
//   completion phase (never inside the call that made it). A failed request fails the task with
//   CloudError; nothing is retried.
// - Saving creates the object (it gets a new id: 24 lower-case hexadecimal digits, and records
//   the signed-in account as its owner) or updates it. Updating an object whose owner is another
//   account, or that the store itself made, is refused (AccessDenied); so is any update while no
//   account is signed in. The object shares one state with every copy of its handle, which the
//   save brings up to date (id, owner, values the store computed).
// - The store accounts are objects of the class kUserClass ("_User"); a new one is owned by
//   itself, so the account can update its own object.
// - A query returns only the keys it selects.
// - SetAccount tells the store which store account is signed in (the account layer calls it).
// Stores: EmbeddedCloudStore (SQLite in the data folder), FakeCloudStore (tests),
// HostedCloudStore (a shared store over HTTP; its accounts have passwords, Accounts()).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "platform/cloud/CloudObject.h"
#include "platform/cloud/CloudQuery.h"
#include "platform/cloud/PasswordAccounts.h"

namespace platform::cloud {

class ICloudStore {
public:
    virtual ~ICloudStore() = default;

    virtual engine::Task<std::vector<CloudObject>> Find(CloudQuery query) = 0;
    virtual engine::Task<std::optional<CloudObject>> First(CloudQuery query);
    virtual engine::Task<void> Save(CloudObject object) = 0;

    // The signed-in account's object id; empty when none.
    virtual void SetAccount(std::string account_id) = 0;
    virtual const std::string& Account() const = 0;

    // What opening the store did that the player must hear of (a damaged file replaced by a fresh
    // store, so accounts must sign in again); empty when nothing. May wait until the store is open.
    virtual std::string OpeningNotice() { return {}; }
    // Why the store cannot be used at all (its file cannot be opened), naming the file; empty when
    // it can be. May wait until the store is open.
    virtual std::string OpeningProblem() { return {}; }

    // Accounts with passwords and sessions; null for a store whose accounts are local.
    virtual PasswordAccounts* Accounts() { return nullptr; }
};

// The store of this run; the program installs one at start, tests their own. Throws
// std::logic_error when none is installed.
ICloudStore& CurrentStore();
bool HasCurrentStore();
void InstallStore(std::shared_ptr<ICloudStore> store);  // null uninstalls

// Saves on the current store: co_await Save(obj).
engine::Task<void> Save(CloudObject object);

// A store's save, the same for every store: the object's pending changes go to `send`; the
// answer brings the object up to date, and a failure gives the changes back (a later save sends
// them again) and fails the returned task.
using SendChanges = std::function<engine::Task<SaveResult>(PendingChanges changes)>;
engine::Task<void> SaveChanges(CloudObject object, SendChanges send);

}  // namespace platform::cloud
