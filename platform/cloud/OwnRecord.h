#pragma once
// The player's own record among the objects a query by account id found.
//
// A key such as "UserID" is only what an object claims: any account can make an object that
// carries another account's id. The store knows who made each object (Owner()), and only an
// object the signed-in account made itself is that account's record.

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudObject.h"

namespace platform::cloud {

// The first of `found` that `account` made; none when nobody is signed in (empty account).
std::optional<CloudObject> OwnRecord(const std::vector<CloudObject>& found, const std::string& account);

// How many of `found` another account made.
std::size_t ForeignRecords(const std::vector<CloudObject>& found, const std::string& account);

}  // namespace platform::cloud
