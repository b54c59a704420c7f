#pragma once
// The store account this run is signed in with: its object id, which keys every cloud record
// and the V2 lock, and its nickname, shown with the records and in chapter two's title. Both are
// empty while nobody is signed in.
//
// - The first scene writes it (a sign-in fills both, a sign-out empties both; the launcher's
//   TapSDKController::用户ID and 用户名 are these two texts); the variants only read it.
// - It lasts the whole run, over every scene change. Main thread only.
#include <string>

namespace platform::store {

struct AccountIdentity {
    std::string 用户ID;  // object id
    std::string 用户名;  // nickname
};

inline AccountIdentity& SignedInAccount() {
    static AccountIdentity account;
    return account;
}

}  // namespace platform::store
