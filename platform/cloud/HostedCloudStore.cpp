#include "platform/cloud/HostedCloudStore.h"

#include <httplib.h>

#include <algorithm>

#include "engine/Clock.h"
#include "platform/cloud/ParseRest.h"

namespace platform::cloud {

using nlohmann::json;
namespace rest = parse_rest;

namespace {
constexpr int kPageSize = 1000;

std::int64_t UtcOffsetNow() { return engine::Clock::Current().UtcOffsetSeconds(); }
}  // namespace

// The worker's side: one kept-alive HTTP client and the request it sends.
class HostedCloudStore::Connection {
public:
    explicit Connection(const Options& options) : options_(options), client_(options.address.Origin()) {
        client_.set_connection_timeout(options.timeout_seconds, 0);
        client_.set_read_timeout(options.timeout_seconds, 0);
        client_.set_write_timeout(options.timeout_seconds, 0);
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);  // a request's body follows its head at once, not 40 ms later
        client_.set_follow_location(false);
        if (options.address.secure) client_.enable_server_certificate_verification(true);
    }

    // The answer's JSON when the store says yes; CloudError otherwise. `token` may be empty.
    json Call(const std::string& method, const std::string& path, const httplib::Params& params, const json* body,
              const std::string& token, const std::string& what, bool updating = false) {
        httplib::Headers headers{{"X-Parse-Application-Id", options_.app_id}};
        if (!token.empty()) headers.emplace("X-Parse-Session-Token", token);
        const std::string full = options_.address.base_path + path;
        const std::string payload = body ? body->dump() : std::string();
        httplib::Result result = method == "GET"   ? client_.Get(full.c_str(), params, headers)
                                 : method == "PUT" ? client_.Put(full.c_str(), headers, payload, "application/json")
                                                   : client_.Post(full.c_str(), headers, payload, "application/json");
        if (!result)
            throw CloudError(CloudErrorCode::Unavailable, "the cloud store at " + options_.address.Origin() +
                                                              " did not answer " + what + ": " +
                                                              httplib::to_string(result.error()));
        if (result->status < 200 || result->status > 299)
            throw rest::ErrorOfAnswer(result->status, result->body, what, updating);
        json answer = json::parse(result->body, nullptr, false);
        if (answer.is_discarded() || !answer.is_object())
            throw CloudError(CloudErrorCode::Unavailable,
                             "the cloud store answered " + what + " with something that is not a JSON object");
        return answer;
    }

private:
    const Options& options_;
    httplib::Client client_;
};

namespace {

struct Wire {
    std::string token;
    std::int64_t utc_offset;
};

// One condition set read page by page, in `order`, until `wanted` objects (-1: all) are there.
void ReadPages(HostedCloudStore::Connection& c, const CloudQuery& q, const json& where, const std::string& order,
               long wanted, const Wire& wire, std::vector<ObjectRecord>& out) {
    const std::string what = "find " + q.ClassName();
    const std::string path = rest::ObjectPath(q.ClassName());
    long skip = 0;
    while (wanted < 0 || static_cast<long>(out.size()) < wanted) {
        const long page = wanted < 0 ? kPageSize : std::min<long>(kPageSize, wanted - static_cast<long>(out.size()));
        httplib::Params params{{"order", order}, {"limit", std::to_string(page)}};
        if (!where.empty()) params.emplace("where", where.dump());
        if (skip > 0) params.emplace("skip", std::to_string(skip));
        if (q.SelectedKeys()) {
            std::string keys = "objectId";
            for (const std::string& k : *q.SelectedKeys()) keys += "," + k;
            params.emplace("keys", keys);
        }
        const json answer = c.Call("GET", path, params, nullptr, wire.token, what);
        const json& results = answer.contains("results") ? answer["results"] : json();
        if (!results.is_array())
            throw CloudError(CloudErrorCode::Unavailable, "the cloud store answered " + what + " without results");
        for (const json& o : results) {
            ObjectRecord record = rest::DecodeObject(q.ClassName(), o, wire.utc_offset);
            if (q.SelectedKeys()) {
                // Only what was asked for, as the other stores give it.
                std::erase_if(record.values, [&](const auto& kv) {
                    return std::find(q.SelectedKeys()->begin(), q.SelectedKeys()->end(), kv.first) ==
                           q.SelectedKeys()->end();
                });
            }
            out.push_back(std::move(record));
        }
        if (static_cast<long>(results.size()) < page) return;
        skip += page;
    }
}

std::vector<ObjectRecord> FindOnWire(HostedCloudStore::Connection& c, const CloudQuery& q, const Wire& wire) {
    std::vector<ObjectRecord> out;
    const long wanted = q.LimitCount() ? *q.LimitCount() : -1;
    if (wanted == 0 || (q.LimitCount() && *q.LimitCount() < 0)) return out;
    if (!q.OrderKey()) {
        ReadPages(c, q, rest::Where(q.Conditions(), std::nullopt, wire.utc_offset), "createdAt", wanted, wire, out);
        return out;
    }
    const std::string& key = *q.OrderKey();
    // Equality and greater-than already demand the key; otherwise those lacking it come second.
    const bool all_have_it = std::any_of(q.Conditions().begin(), q.Conditions().end(), [&](const Condition& c) {
        return c.key == key && c.op != Condition::Op::NotContainedIn;
    });
    const auto having = all_have_it ? std::nullopt : std::optional<rest::Presence>(rest::Presence{key, true});
    ReadPages(c, q, rest::Where(q.Conditions(), having, wire.utc_offset), "-" + key + ",createdAt", wanted, wire, out);
    if (!all_have_it && (wanted < 0 || static_cast<long>(out.size()) < wanted)) {
        const long rest_wanted = wanted < 0 ? -1 : wanted;
        ReadPages(c, q, rest::Where(q.Conditions(), rest::Presence{key, false}, wire.utc_offset), "createdAt",
                  rest_wanted, wire, out);
    }
    return out;
}

struct SaveOnWire {
    std::string class_name;
    std::string object_id;
    std::string owner;
    std::string account;
    PendingChanges changes;
    Wire wire;

    SaveResult operator()(HostedCloudStore::Connection& c) const {
        const bool creating = object_id.empty();
        const json body = rest::SaveBody(changes, creating, account, wire.utc_offset);
        const std::string what = "save " + class_name;
        const json answer = creating
                                ? c.Call("POST", rest::ObjectPath(class_name), {}, &body, wire.token, what)
                                : c.Call("PUT", rest::ObjectPath(class_name, object_id), {}, &body, wire.token, what,
                                         /*updating=*/true);
        SaveResult result;
        result.object_id = creating ? answer.value("objectId", "") : object_id;
        if (result.object_id.empty())
            throw CloudError(CloudErrorCode::Unavailable, "the cloud store answered " + what + " without an object id");
        result.owner = creating ? account : owner;
        result.computed = rest::ComputedValues(answer, wire.utc_offset);
        // A new object's increments count from 0 when the answer does not name their totals.
        if (creating)
            for (const auto& [key, amount] : changes.increments) result.computed.emplace(key, Value(amount));
        return result;
    }
};

// The account object of a user answer (sign-up, log-in, /users/me), without its token.
CloudObject AccountFrom(const json& answer, const std::string& nickname, std::int64_t utc_offset) {
    ObjectRecord record = rest::DecodeObject(kUserClass, answer, utc_offset);
    record.owner = record.object_id;  // an account owns itself
    if (!nickname.empty()) record.values.emplace("nickname", Value(nickname));
    return CloudObject::FromRecord(std::move(record));
}

}  // namespace

HostedCloudStore::HostedCloudStore(Options options) : options_(std::move(options)) {
    worker_ = std::make_unique<WorkerThread<Connection>>([this] { return std::make_unique<Connection>(options_); });
}

HostedCloudStore::~HostedCloudStore() = default;

void HostedCloudStore::SetAccount(std::string account_id) {
    if (account_id != account_) token_.clear();  // a session belongs to its account
    account_ = std::move(account_id);
}

void HostedCloudStore::UseSession(std::string account_id, std::string token) {
    account_ = std::move(account_id);
    token_ = account_.empty() ? std::string() : std::move(token);
}

engine::Task<std::vector<CloudObject>> HostedCloudStore::Find(CloudQuery query) {
    const Wire wire{token_, UtcOffsetNow()};
    engine::Task<std::vector<ObjectRecord>> pending = worker_->Run<std::vector<ObjectRecord>>(
        [query = std::move(query), wire](Connection& c) { return FindOnWire(c, query, wire); });
    std::vector<ObjectRecord> records = co_await pending;
    co_return CloudObject::FromRecords(std::move(records));
}

engine::Task<void> HostedCloudStore::Save(CloudObject object) {
    SaveOnWire request{object.ClassName(),          object.ObjectId(), object.Owner(), account_, {},
                       Wire{token_, UtcOffsetNow()}};
    return SaveChanges(std::move(object), [this, request = std::move(request)](PendingChanges changes) mutable {
        request.changes = std::move(changes);
        return worker_->Run<SaveResult>(std::move(request));
    });
}

engine::Task<AccountSession> HostedCloudStore::StartSession(std::string what, std::string path, std::string nickname,
                                                            json body) {
    const std::int64_t offset = UtcOffsetNow();
    engine::Task<AccountSession> pending = worker_->Run<AccountSession>([what, path, nickname, body = std::move(body),
                                                                         offset](Connection& c) {
        json answer;
        try {
            answer = c.Call("POST", path, {}, &body, "", what);
        } catch (const CloudError& e) {
            // A wrong password reads as "not found" to the store; to the player it is a refusal.
            if (e.store_code() == kWrongPassword)
                throw CloudError(CloudErrorCode::AccessDenied, e.what(), e.store_code());
            throw;
        }
        const std::string token = answer.value("sessionToken", "");
        if (token.empty())
            throw CloudError(CloudErrorCode::Unavailable, "the cloud store answered " + what + " without a session");
        return AccountSession{AccountFrom(answer, nickname, offset), token};
    });
    co_return co_await pending;
}

engine::Task<AccountSession> HostedCloudStore::SignUp(std::string nickname, std::string password) {
    json body{{"username", nickname}, {"password", password}, {"nickname", nickname}};
    return StartSession("sign-up", "/users", nickname, std::move(body));
}

engine::Task<AccountSession> HostedCloudStore::LogIn(std::string nickname, std::string password) {
    json body{{"username", nickname}, {"password", password}};
    return StartSession("log-in", "/login", "", std::move(body));
}

engine::Task<std::optional<CloudObject>> HostedCloudStore::AccountOf(std::string token) {
    const std::int64_t offset = UtcOffsetNow();
    engine::Task<std::optional<CloudObject>> pending =
        worker_->Run<std::optional<CloudObject>>([token = std::move(token), offset](Connection& c) {
            try {
                return std::optional<CloudObject>(
                    AccountFrom(c.Call("GET", "/users/me", {}, nullptr, token, "account check"), "", offset));
            } catch (const CloudError& e) {
                if (e.store_code() == 209) return std::optional<CloudObject>();  // the session is over
                throw;
            }
        });
    co_return co_await pending;
}

engine::Task<void> HostedCloudStore::EndSession(std::string token) {
    engine::Task<bool> pending = worker_->Run<bool>([token = std::move(token)](Connection& c) {
        const json nothing = json::object();
        try {
            c.Call("POST", "/logout", {}, &nothing, token, "sign-out");
        } catch (const CloudError& e) {
            if (e.store_code() != 209) throw;  // a session the store no longer knows is ended already
        }
        return true;
    });
    co_await pending;
}

}  // namespace platform::cloud
