/*
 * Each edit is kept twice: in the record's values, so reads see it at once, and in the pending
 * changes, which a save will carry. A save begins with TakePending and ends in ApplySaved with the
 * store's answer, or in RestorePending when it failed. Edits made in between gather in a fresh
 * pending set and win over what comes back. A key sits in the pending sets or in the pending
 * increments, not in both, and the methods here keep it so.
 */
#include "platform/cloud/CloudObject.h"

#include <nlohmann/json.hpp>

namespace platform::cloud {

namespace {
// Raw returns a reference, so a missing key needs an object that outlives the call.
const Value kNothing{};

bool IsNumber(const Value& v) { return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v); }

// The base's type decides the result: 1.5 plus 2 stays a double, 3.5, and an integer stays an
// integer. A base that is no number yields the amount alone, so Increment checks the type before
// it calls.
Value Add(const Value& base, std::int64_t amount) {
    if (auto* d = std::get_if<double>(&base)) return *d + static_cast<double>(amount);
    if (auto* i = std::get_if<std::int64_t>(&base)) return *i + amount;
    return amount;  // nothing counts from 0
}
}  // namespace

CloudObject::CloudObject(std::string class_name) : state_(std::make_shared<State>()) {
    state_->record.class_name = std::move(class_name);
}

CloudObject CloudObject::FromRecord(ObjectRecord record) {
    auto state = std::make_shared<State>();
    state->record = std::move(record);
    return CloudObject(std::move(state));
}

std::vector<CloudObject> CloudObject::FromRecords(std::vector<ObjectRecord> records) {
    std::vector<CloudObject> objects;
    objects.reserve(records.size());
    for (auto& r : records) objects.push_back(FromRecord(std::move(r)));
    return objects;
}

void CloudObject::Set(const std::string& key, Value value) {
    auto& pending = state_->pending;
    pending.increments.erase(key);
    // A removal erases the local key, yet the empty value still goes into the pending sets below,
    // since that entry is what tells the store to remove it.
    if (std::holds_alternative<std::monostate>(value)) {
        state_->record.values.erase(key);
    } else {
        // Copied, not moved: the pending entry below still needs the value.
        state_->record.values[key] = value;
    }
    pending.sets[key] = std::move(value);
}

void CloudObject::Increment(const std::string& key, std::int64_t amount) {
    auto& pending = state_->pending;
    auto& values = state_->record.values;
    auto set = pending.sets.find(key);
    if (set != pending.sets.end()) {
        // A set waiting for the same save: fold the increment into it.
        if (!IsNumber(set->second) && !std::holds_alternative<std::monostate>(set->second))
            throw CloudError(CloudErrorCode::BadRequest,
                             "cannot increment cloud key \"" + key + "\" set to a " + TypeName(set->second));
        set->second = Add(set->second, amount);
        // Also brings back a key whose pending set was a removal: Remove, then Increment by 4,
        // leaves 4 here and a pending set of 4.
        values[key] = set->second;
        return;
    }
    // A new entry starts at 0, so increments of 2 and 3 leave one pending increment of 5.
    pending.increments[key] += amount;
    auto it = values.find(key);
    // The local view follows the store's rule; a non-number stays as is and the store refuses.
    if (it == values.end()) {
        values[key] = Value(amount);
    } else if (IsNumber(it->second)) {
        it->second = Add(it->second, amount);
    }
}

bool CloudObject::Has(const std::string& key) const { return state_->record.values.count(key) > 0; }

const Value& CloudObject::Raw(const std::string& key) const {
    auto it = state_->record.values.find(key);
    return it == state_->record.values.end() ? kNothing : it->second;
}

std::vector<std::string> CloudObject::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : state_->record.values) keys.push_back(k);
    return keys;
}

std::string CloudObject::ToText() const {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [k, v] : state_->record.values) {
        nlohmann::json& slot = values[k];  // a lambda may not name a structured binding before clang 16
        std::visit(
            [&](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::monostate>) {
                    slot = nullptr;
                } else if constexpr (std::is_same_v<X, engine::DateTime>) {
                    slot = DateToText(x);
                } else {
                    slot = x;
                }
            },
            v);
    }
    return ClassName() + " " + (IsNew() ? std::string("(new)") : ObjectId()) + " " + values.dump();
}

PendingChanges CloudObject::TakePending() { return std::exchange(state_->pending, PendingChanges{}); }

// Touches only the pending changes, because the local values kept the edits when the save began. A
// taken set of 10 with a newer increment of 2 becomes a set of 12; taken and newer increments of 5
// and 3 become 8.
void CloudObject::RestorePending(PendingChanges changes) {
    auto& pending = state_->pending;
    for (auto& [key, value] : changes.sets) {
        // A newer set or increment of the key wins; an older set comes back under a newer increment.
        if (pending.sets.count(key)) continue;
        auto inc = pending.increments.find(key);
        if (inc != pending.increments.end()) {
            pending.sets[key] = Add(value, inc->second);
            pending.increments.erase(inc);
        } else {
            pending.sets[key] = std::move(value);
        }
    }
    for (auto& [key, amount] : changes.increments) {
        auto set = pending.sets.find(key);
        if (set != pending.sets.end()) continue;  // a newer set replaces the older increment
        pending.increments[key] += amount;
    }
}

void CloudObject::ApplySaved(const std::string& object_id, const std::string& owner,
                             const std::map<std::string, Value>& stored_values) {
    state_->record.object_id = object_id;
    state_->record.owner = owner;
    for (const auto& [key, value] : stored_values) {
        // Keys changed again while the save was under way keep their newer local value.
        if (state_->pending.sets.count(key)) continue;
        auto inc = state_->pending.increments.find(key);
        // The store's total lacks increments made since the save began. With a total of 10 and a
        // newer increment of 2 the local value becomes 12, and the 2 stays pending for the next
        // save.
        state_->record.values[key] = inc == state_->pending.increments.end() ? value : Add(value, inc->second);
    }
}

}  // namespace platform::cloud
