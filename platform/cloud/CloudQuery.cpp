/*
 * Builds a query by chained calls, each returning the same object, and contacts no store until
 * Find or First hands it to the current one. Conditions accumulate, while a second order key, key
 * selection or limit replaces the first.
 */
#include "platform/cloud/CloudQuery.h"

#include "platform/cloud/CloudStore.h"

namespace platform::cloud {

CloudQuery& CloudQuery::WhereEqualTo(std::string key, Value value) {
    // The single operand goes into a one-element list, so every condition has the same shape as
    // the not-contained-in one.
    conditions_.push_back({Condition::Op::EqualTo, std::move(key), {std::move(value)}});
    return *this;
}

CloudQuery& CloudQuery::WhereGreaterThan(std::string key, Value value) {
    conditions_.push_back({Condition::Op::GreaterThan, std::move(key), {std::move(value)}});
    return *this;
}

CloudQuery& CloudQuery::WhereNotContainedIn(std::string key, std::vector<Value> values) {
    conditions_.push_back({Condition::Op::NotContainedIn, std::move(key), std::move(values)});
    return *this;
}

CloudQuery& CloudQuery::WhereNotContainedIn(std::string key, std::initializer_list<int> values) {
    std::vector<Value> list;
    // Widened because Value holds its integers as std::int64_t.
    for (int v : values) list.emplace_back(std::int64_t{v});
    return WhereNotContainedIn(std::move(key), std::move(list));
}

CloudQuery& CloudQuery::OrderByDescending(std::string key) {
    order_key_ = std::move(key);
    return *this;
}

CloudQuery& CloudQuery::Select(std::vector<std::string> keys) {
    selected_ = std::move(keys);
    return *this;
}

CloudQuery& CloudQuery::Limit(int limit) {
    limit_ = limit;
    return *this;
}

engine::Task<std::vector<CloudObject>> CloudQuery::Find() const { return CurrentStore().Find(*this); }

engine::Task<std::optional<CloudObject>> CloudQuery::First() const { return CurrentStore().First(*this); }

}  // namespace platform::cloud
