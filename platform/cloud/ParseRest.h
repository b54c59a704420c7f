#pragma once
// How the hosted store's requests and answers look on the wire: Parse Server's REST API.
// Pure functions, no network (HostedCloudStore sends what they build).
//
// Rules:
// - Values: whole numbers and doubles as JSON numbers, texts, flags, dates as
//   {"__type":"Date","iso":"2024-03-01T01:00:00.000Z"}. The game's dates are local and the
//   store's are UTC: `utc_offset` (seconds east of UTC) converts both ways; the store keeps
//   milliseconds. An answer's null, arrays, pointers and other types it cannot hold read as
//   nothing (the key is left out).
// - Objects: "objectId" is the id; "createdAt", "updatedAt", "ACL", "sessionToken" and
//   "authData" are never values. The owner is the one account (not "*") the ACL lets write.
// - Saving: a set sends the value, a removal {"__op":"Delete"}, an increment
//   {"__op":"Increment","amount":n} so the store adds to what it holds. A new object carries the
//   ACL "its account writes, everybody reads". The answer's keys besides the meta keys are what
//   the store computed (the new totals of increments, values a server trigger changed).
// - Conditions: equality as the value (or "$eq" beside other operators of the key), "$gt",
//   "$exists"; when one operator comes twice for a key, the clauses are joined by "$and".
//   Not-contained-in is {"$or":[{key:{"$nin":[..]}},{key:{"$exists":false}}]}: the store's own
//   "$nin" would leave out the objects lacking the key, which the game's rule keeps.
// - Class names and object ids go into the request path and must be letters, digits and "_";
//   anything else is refused (BadRequest) before a request is made.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudObject.h"
#include "platform/cloud/CloudQuery.h"

namespace platform::cloud::parse_rest {

nlohmann::json EncodeValue(const Value& value, std::int64_t utc_offset);
// Nothing for JSON the store's values cannot be (null, arrays, pointers...).
std::optional<Value> DecodeValue(const nlohmann::json& json, std::int64_t utc_offset);

// "/classes/Tindrel1EX", "/users" for the account class; with "/<id>" when an id is given.
std::string ObjectPath(const std::string& class_name, const std::string& object_id = "");

// A key that must be present (true) or absent (false), added to a query's conditions.
struct Presence {
    std::string key;
    bool present;
};
nlohmann::json Where(const std::vector<Condition>& conditions, const std::optional<Presence>& presence,
                     std::int64_t utc_offset);

ObjectRecord DecodeObject(const std::string& class_name, const nlohmann::json& json, std::int64_t utc_offset);
std::string OwnerFromAcl(const nlohmann::json& acl);

nlohmann::json SaveBody(const PendingChanges& changes, bool creating, const std::string& account,
                        std::int64_t utc_offset);
// The keys of a save's answer that hold values (what the store computed).
std::map<std::string, Value> ComputedValues(const nlohmann::json& answer, std::int64_t utc_offset);

// The error of an answer that is not a success: the store's code and message when its body
// says them. `what` names the request ("save Tindrel1EX"); `updating` is true for an update of
// an existing object, where the store's "not found" means the object is not ours to change.
CloudError ErrorOfAnswer(int http_status, const std::string& body, const std::string& what, bool updating);

}  // namespace platform::cloud::parse_rest
