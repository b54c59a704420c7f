#pragma once
// A query over the objects of one class.
//
// Rules (every store follows them; the store tests check them against each store):
// - WhereEqualTo(key, v): the object holds the key with a value equal to v. Whole numbers and
//   doubles compare by value (5 equals 5.0); other kinds only with their own kind.
// - WhereGreaterThan(key, v): the object holds the key with a value of v's kind above v
//   (numbers by value, texts by bytes, dates by time). An object lacking the key fails.
// - WhereNotContainedIn(key, values): the key's value is none of them. An object lacking the key
//   passes.
// - WhereEqualTo(kObjectIdKey, id) ("objectId") matches the object with that id.
// - Several conditions all hold (also several on one key).
// - OrderByDescending(key): highest first; ties keep the order in which the objects were created.
//   Values of different kinds sort by kind first (dates, flags, texts, then numbers); objects
//   lacking the key come last, in creation order. Without an order: creation order.
// - Select(keys): the objects come back with only those keys (and their id); without it, all.
// - Limit(n): at most n objects; n of 0 or below gives none. Without it there is no limit.
// - Find() gives every match in order, First() the first match or none. Both ask the store that
//   is installed as current (CloudStore.h); ICloudStore::Find/First take any store.
//
// GCC 12 destroys the temporaries of a co_await expression twice. Build the query in a local
// and await a local task:
//   CloudQuery query("Tindrel1EX");
//   query.WhereEqualTo("UserID", id);
//   auto found = query.First();
//   std::optional<CloudObject> mine = co_await found;
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "platform/cloud/CloudObject.h"
#include "platform/cloud/Value.h"

namespace platform::cloud {

inline constexpr const char* kObjectIdKey = "objectId";

struct Condition {
    enum class Op { EqualTo, GreaterThan, NotContainedIn };
    Op op;
    std::string key;
    std::vector<Value> values;  // one value, or the list for NotContainedIn
};

class CloudQuery {
public:
    explicit CloudQuery(std::string class_name) : class_name_(std::move(class_name)) {}

    CloudQuery& WhereEqualTo(std::string key, Value value);
    CloudQuery& WhereGreaterThan(std::string key, Value value);
    CloudQuery& WhereNotContainedIn(std::string key, std::vector<Value> values);
    CloudQuery& OrderByDescending(std::string key);
    CloudQuery& Select(std::vector<std::string> keys);
    CloudQuery& Limit(int limit);

    // Convenience forms for the game's literals.
    CloudQuery& WhereEqualTo(std::string key, int v) { return WhereEqualTo(std::move(key), Value(std::int64_t{v})); }
    CloudQuery& WhereEqualTo(std::string key, const char* v) {
        return WhereEqualTo(std::move(key), Value(std::string(v)));
    }
    CloudQuery& WhereEqualTo(std::string key, const std::string& v) { return WhereEqualTo(std::move(key), Value(v)); }
    CloudQuery& WhereGreaterThan(std::string key, int v) {
        return WhereGreaterThan(std::move(key), Value(std::int64_t{v}));
    }
    CloudQuery& WhereNotContainedIn(std::string key, std::initializer_list<int> values);

    // On the current store.
    engine::Task<std::vector<CloudObject>> Find() const;
    engine::Task<std::optional<CloudObject>> First() const;

    const std::string& ClassName() const { return class_name_; }
    const std::vector<Condition>& Conditions() const { return conditions_; }
    const std::optional<std::string>& OrderKey() const { return order_key_; }
    const std::optional<std::vector<std::string>>& SelectedKeys() const { return selected_; }
    const std::optional<int>& LimitCount() const { return limit_; }

private:
    std::string class_name_;
    std::vector<Condition> conditions_;
    std::optional<std::string> order_key_;
    std::optional<std::vector<std::string>> selected_;
    std::optional<int> limit_;
};

}  // namespace platform::cloud
