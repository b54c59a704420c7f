/*
 * Translates between the game's values, conditions and pending changes and the JSON the REST store
 * speaks. Outgoing, Where and SaveBody build a query and a body, both encoding values through
 * EncodeValue. Incoming, DecodeObject and ComputedValues share one filter of meta keys and
 * DecodeValue, and ErrorOfAnswer turns a refusal into a CloudError. Nothing is kept between calls,
 * so a caller must pass the same utc_offset in both directions, or dates come back shifted.
 */
#include "platform/cloud/ParseRest.h"

#include <cstdio>
#include <set>

namespace platform::cloud::parse_rest {

namespace {

using nlohmann::json;

// ComputedValues skips these keys, and DecodeObject with it, since it reads its values there.
const std::set<std::string>& MetaKeys() {
    static const std::set<std::string> keys = {"objectId", "createdAt", "updatedAt", "ACL", "sessionToken", "authData"};
    return keys;
}

// The text becomes part of a request path, so a slash, dot, question mark or percent sign must not
// get through.
bool IsPathSafe(const std::string& text) {
    if (text.empty()) return false;
    // The unsigned type matters: std::isalnum is undefined for the negative values a plain char
    // may have in UTF-8 text.
    for (unsigned char c : text)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

std::string IsoOf(const engine::DateTime& utc) {
    char buf[96];  // room for any int in every field, so an optimising build sees no truncation
    // Zero padding carries meaning in the last field: 7 milliseconds must read ".007", as ".7"
    // would be 700.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
    return buf;
}

// Turns the out-of-range exception into a CloudError, the one type DecodeValue catches and callers
// expect.
engine::DateTime ShiftDate(const engine::DateTime& date, std::int64_t seconds) {
    try {
        return date.AddTicks(seconds * engine::TimeSpan::TicksPerSecond);
    } catch (const std::out_of_range&) {
        throw CloudError(CloudErrorCode::BadRequest, "a date beyond the range the store can hold");
    }
}

const char* OperatorOf(Condition::Op op) {
    switch (op) {
        case Condition::Op::EqualTo: return "$eq";
        case Condition::Op::GreaterThan: return "$gt";
        case Condition::Op::NotContainedIn: return "$nin";
    }
    return "$eq";
}

// Not-contained-in sends its whole list; the other operators use the first value only, and at(0)
// throws if there is none.
json OperandOf(const Condition& c, std::int64_t utc_offset) {
    if (c.op != Condition::Op::NotContainedIn) return EncodeValue(c.values.at(0), utc_offset);
    json list = json::array();
    for (const Value& v : c.values) list.push_back(EncodeValue(v, utc_offset));
    return list;
}

}  // namespace

json EncodeValue(const Value& value, std::int64_t utc_offset) {
    return std::visit(
        [&](const auto& x) -> json {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>) {
                // Reached through conditions; SaveBody turns an empty value into a removal before
                // it would get here.
                return nullptr;
            } else if constexpr (std::is_same_v<X, engine::DateTime>) {
                // Local to UTC subtracts the offset: with 28800 (eight hours east) a local 09:00
                // goes out as 01:00Z. DecodeValue adds it back.
                return {{"__type", "Date"}, {"iso", IsoOf(ShiftDate(x, -utc_offset))}};
            } else {
                return x;
            }
        },
        value);
}

std::optional<Value> DecodeValue(const json& j, std::int64_t utc_offset) {
    switch (j.type()) {
        case json::value_t::boolean: return Value(j.get<bool>());
        case json::value_t::number_integer: return Value(j.get<std::int64_t>());
        // The JSON parser gives every non-negative whole number this type, so a plain 5 arrives
        // here and becomes a signed integer. Above INT64_MAX the value becomes a double and may
        // lose its low digits.
        case json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<std::int64_t>(u));
            return Value(static_cast<double>(u));
        }
        case json::value_t::number_float: return Value(j.get<double>());
        case json::value_t::string: return Value(j.get<std::string>());
        case json::value_t::object: {
            if (j.value("__type", "") != "Date" || !j.contains("iso") || !j["iso"].is_string()) return std::nullopt;
            std::string iso = j["iso"].get<std::string>();
            // The zone mark is cut before the text is parsed; the result is taken as UTC and
            // shifted below.
            if (!iso.empty() && iso.back() == 'Z') iso.pop_back();
            engine::DateTime utc;
            try {
                utc = ConvertValue<engine::DateTime>(Value(iso), "iso");
            } catch (const CloudError&) {
                return std::nullopt;
            }
            // Near either end of the calendar the shift can leave the range; the key is then
            // dropped instead of failing the whole answer.
            try {
                return Value(ShiftDate(utc, utc_offset));
            } catch (const CloudError&) {
                return std::nullopt;
            }
        }
        default: return std::nullopt;
    }
}

std::string ObjectPath(const std::string& class_name, const std::string& object_id) {
    if (!IsPathSafe(class_name))
        throw CloudError(CloudErrorCode::BadRequest, "a class name must be letters, digits and _");
    if (!object_id.empty() && !IsPathSafe(object_id))
        throw CloudError(CloudErrorCode::BadRequest, "an object id must be letters and digits");
    std::string path = class_name == kUserClass ? "/users" : "/classes/" + class_name;
    if (!object_id.empty()) path += "/" + object_id;
    return path;
}

// Gathers the clauses by key, writes them in the plain or the "$and" form, then attaches the
// not-contained-in alternatives. For example, score > 10 with score present gives
// {"score":{"$gt":10,"$exists":true}}, while score > 10 and score > 20 give
// {"$and":[{"score":{"$gt":10}},{"score":{"$gt":20}}]}, because a JSON object holds "$gt" only
// once.
json Where(const std::vector<Condition>& conditions, const std::optional<Presence>& presence, std::int64_t utc_offset) {
    // Per key: its clauses as operator -> operand; an operator given twice needs "$and".
    std::map<std::string, std::vector<std::pair<std::string, json>>> by_key;
    bool repeated = false;
    auto add = [&](const std::string& key, const std::string& op, json operand) {
        auto& clauses = by_key[key];
        // Compared before the new clause is appended, or it would match itself. Once set, the flag
        // moves the clauses of all keys into "$and", not just those of this key.
        for (const auto& [o, _] : clauses) repeated = repeated || o == op;
        clauses.emplace_back(op, std::move(operand));
    };
    // The store's "$nin" leaves out objects lacking the key; ours keep them.
    std::vector<json> either;
    for (const Condition& c : conditions) {
        if (c.op == Condition::Op::NotContainedIn) {
            either.push_back(json::array(
                {json{{c.key, {{"$nin", OperandOf(c, utc_offset)}}}}, json{{c.key, {{"$exists", false}}}}}));
        } else {
            add(c.key, OperatorOf(c.op), OperandOf(c, utc_offset));
        }
    }
    if (presence) add(presence->key, "$exists", presence->present);

    json where = json::object();
    if (repeated) {
        json all = json::array();
        for (const auto& [key, clauses] : by_key)
            for (const auto& [op, operand] : clauses) all.push_back({{key, {{op, operand}}}});
        where["$and"] = std::move(all);
    } else {
        for (const auto& [key, clauses] : by_key) {
            // A lone equality is sent as the bare value; beside another operator it stays "$eq"
            // inside the object of operators.
            if (clauses.size() == 1 && clauses[0].first == "$eq") {
                where[key] = clauses[0].second;
                continue;
            }
            json ops = json::object();
            for (const auto& [op, operand] : clauses) ops[op] = operand;
            where[key] = std::move(ops);
        }
    }
    // An object has room for one "$or", so a single not-contained-in may stand at the top level.
    // Two or more, or one beside an existing "$and", become members of "$and".
    if (either.size() == 1 && !where.contains("$and")) {
        where["$or"] = std::move(either[0]);
    } else {
        // Indexing creates "$and" as null when it is missing, and push_back turns that null into
        // an array.
        for (json& alternatives : either) where["$and"].push_back({{"$or", std::move(alternatives)}});
    }
    return where;
}

// An ACL where u1 writes and "*" reads gives "u1"; one where u1 and u2 both write gives "".
// Entries for everybody and for roles are passed over even when they may write.
std::string OwnerFromAcl(const json& acl) {
    if (!acl.is_object()) return "";
    std::string owner;
    for (const auto& [who, rights] : acl.items()) {
        if (who == "*" || who.starts_with("role:") || !rights.is_object()) continue;
        if (rights.value("write", false)) {
            if (!owner.empty()) return "";  // shared objects have no single owner
            owner = who;
        }
    }
    return owner;
}

// A missing id or ACL leaves that field empty; only an answer that is not a JSON object is an
// error.
ObjectRecord DecodeObject(const std::string& class_name, const json& j, std::int64_t utc_offset) {
    ObjectRecord record;
    record.class_name = class_name;
    if (!j.is_object())
        throw CloudError(CloudErrorCode::Unavailable, "the cloud store answered an object that is not one");
    if (j.contains("objectId") && j["objectId"].is_string()) record.object_id = j["objectId"].get<std::string>();
    if (j.contains("ACL")) record.owner = OwnerFromAcl(j["ACL"]);
    record.values = ComputedValues(j, utc_offset);
    return record;
}

json SaveBody(const PendingChanges& changes, bool creating, const std::string& account, std::int64_t utc_offset) {
    json body = json::object();
    for (const auto& [key, value] : changes.sets) {
        if (std::holds_alternative<std::monostate>(value)) {
            // A new object holds nothing yet, so a removal is sent only for an existing one.
            if (!creating) body[key] = {{"__op", "Delete"}};
        } else {
            body[key] = EncodeValue(value, utc_offset);
        }
    }
    for (const auto& [key, amount] : changes.increments) body[key] = {{"__op", "Increment"}, {"amount", amount}};
    // Updates send no ACL and so leave the stored rights alone. With nobody signed in there is no
    // account to name, and none is sent either.
    if (creating && !account.empty())
        body["ACL"] = {{account, {{"read", true}, {"write", true}}}, {"*", {{"read", true}}}};
    return body;
}

std::map<std::string, Value> ComputedValues(const json& answer, std::int64_t utc_offset) {
    std::map<std::string, Value> values;
    if (!answer.is_object()) return values;
    for (const auto& [key, v] : answer.items()) {
        if (MetaKeys().count(key)) continue;
        // One value that cannot be held drops its own key; the other keys are still read.
        if (auto decoded = DecodeValue(v, utc_offset)) values.emplace(key, std::move(*decoded));
    }
    return values;
}

CloudError ErrorOfAnswer(int http_status, const std::string& body, const std::string& what, bool updating) {
    // With exceptions turned off, a body that is not JSON parses to a discarded value, which is no
    // object, so an HTML error page ends in the unreadable branch.
    json j = json::parse(body, nullptr, false);
    const bool readable = j.is_object() && j.contains("error");
    // 0 stands for "the body gave no code" and sends the choice below to the HTTP status.
    const int code = readable && j.contains("code") && j["code"].is_number_integer() ? j["code"].get<int>() : 0;
    std::string message = readable && j["error"].is_string() ? j["error"].get<std::string>() : "";
    if (!readable) {
        const std::string text =
            "the cloud store answered " + what + " with HTTP " + std::to_string(http_status) + " and no readable error";
        return CloudError(http_status >= 500 ? CloudErrorCode::Unavailable : CloudErrorCode::BadRequest, text);
    }
    const std::string text =
        "the cloud store refused " + what + ": " + message +
        (code ? " (code " + std::to_string(code) + ")" : " (HTTP " + std::to_string(http_status) + ")");
    CloudErrorCode kind;
    switch (code) {
        case 101:  // object not found: on an update, the ACL does not let this account write it;
                   // a class that needs a signed-in account says "Permission denied" with it too
            kind = updating || message.starts_with("Permission denied") ? CloudErrorCode::AccessDenied
                                                                        : CloudErrorCode::NotFound;
            break;
        case 119:  // operation forbidden
        case 141:  // refused by a server trigger
        case 142:  // refused by a server validation
        case 206:  // session missing
        case 209:  // invalid session token
            kind = CloudErrorCode::AccessDenied;
            break;
        case 102:
        case 103:
        case 105:
        case 107:
        case 111: kind = CloudErrorCode::BadRequest; break;
        // Without a code the status decides: 403 is AccessDenied, 502 is Unavailable, 400 is
        // BadRequest.
        case 0:
            kind = http_status == 401 || http_status == 403 ? CloudErrorCode::AccessDenied
                   : http_status >= 500                     ? CloudErrorCode::Unavailable
                                                            : CloudErrorCode::BadRequest;
            break;
        default:
            // These three codes count as Unavailable whatever the status. Other codes follow the
            // status, so kNicknameTaken (202) under HTTP 400 is a BadRequest that callers
            // recognise by store_code().
            kind = http_status >= 500 || code == 1 || code == 100 || code == 155 ? CloudErrorCode::Unavailable
                                                                                 : CloudErrorCode::BadRequest;
    }
    return CloudError(kind, text, code);
}

}  // namespace platform::cloud::parse_rest
