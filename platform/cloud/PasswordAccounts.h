#pragma once
// Store accounts that only their owner can use: a nickname with a password, and a session
// token for the requests made as that account (the hosted store). The embedded store has none
// of this: ICloudStore::Accounts() is null there.
//
// Rules:
// - The token is a secret: it is never logged and no error message holds it.
// - SignUp fails with CloudError whose store_code() is kNicknameTaken when the nickname has an
//   account; LogIn fails with AccessDenied and store_code() kWrongPassword when the password does
//   not match (or no account has the nickname).
// - AccountOf(token) is none when the store no longer accepts the session (ended, expired).
// - EndSession ends it on the store; a session the store no longer knows counts as ended.
// Every request completes later on the main thread, as the store's own requests do.
#include <optional>
#include <string>

#include "engine/Task.h"
#include "platform/cloud/CloudObject.h"

namespace platform::cloud {

inline constexpr int kNicknameTaken = 202;
inline constexpr int kWrongPassword = 101;

struct AccountSession {
    CloudObject account;  // of kUserClass, with "nickname"
    std::string token;    // secret
};

class PasswordAccounts {
public:
    virtual ~PasswordAccounts() = default;
    virtual engine::Task<AccountSession> SignUp(std::string nickname, std::string password) = 0;
    virtual engine::Task<AccountSession> LogIn(std::string nickname, std::string password) = 0;
    virtual engine::Task<std::optional<CloudObject>> AccountOf(std::string token) = 0;
    virtual engine::Task<void> EndSession(std::string token) = 0;
    // Later requests are made as this account with its session; empty strings: nobody.
    virtual void UseSession(std::string account_id, std::string token) = 0;
};

}  // namespace platform::cloud
