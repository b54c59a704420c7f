#pragma once
// A cloud object: an object of a named class with keyed values.
//
// Rules:
// - CloudObject is a handle: copies share one object (as the game's references do), so an object
//   kept in a static and one captured by a pending save are the same.
// - Set(key, v) and Increment(key, n) change the local values at once and are remembered as
//   operations for the next save; the store applies them at save: a set replaces the value, an
//   increment adds to what the store holds at that moment (a missing key counts from 0). Setting
//   nothing (std::monostate) removes the key. An increment after a set of the same key adds to
//   the set value; a set after an increment replaces it.
// - Get<T>(key) converts as Value.h tells; a missing key reads as nothing (0, "", false,
//   0001-01-01). A value that cannot be converted throws CloudError (ConversionFailed).
// - The object id and the owning account are empty until the object was saved or fetched.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudError.h"
#include "platform/cloud/Value.h"

namespace platform::cloud {

// The class of the store accounts (CloudStore.h).
inline constexpr const char* kUserClass = "_User";

// The operations a save carries (what changed since the last save or fetch).
struct PendingChanges {
    std::map<std::string, Value> sets;  // std::monostate: remove the key
    std::map<std::string, std::int64_t> increments;
    bool empty() const { return sets.empty() && increments.empty(); }
};

// What a store knows of one object.
struct ObjectRecord {
    std::string class_name;
    std::string object_id;
    std::string owner;  // account that created it; empty for records the store itself made
    std::map<std::string, Value> values;
};

// What a store answered to a save.
struct SaveResult {
    std::string object_id;
    std::string owner;
    std::map<std::string, Value> computed;  // the values the store computed (incremented keys' totals)
};

class CloudObject {
public:
    explicit CloudObject(std::string class_name);
    // An object as a store returned it (no pending changes).
    static CloudObject FromRecord(ObjectRecord record);
    static std::vector<CloudObject> FromRecords(std::vector<ObjectRecord> records);

    const std::string& ClassName() const { return state_->record.class_name; }
    // Empty until saved or fetched.
    const std::string& ObjectId() const { return state_->record.object_id; }
    const std::string& Owner() const { return state_->record.owner; }
    bool IsNew() const { return state_->record.object_id.empty(); }

    void Set(const std::string& key, Value value);
    void Set(const std::string& key, int value) { Set(key, Value(std::int64_t{value})); }
    void Set(const std::string& key, long value) { Set(key, Value(static_cast<std::int64_t>(value))); }
    void Set(const std::string& key, long long value) { Set(key, Value(static_cast<std::int64_t>(value))); }
    void Set(const std::string& key, double value) { Set(key, Value(value)); }
    void Set(const std::string& key, bool value) { Set(key, Value(value)); }
    void Set(const std::string& key, const char* value) { Set(key, Value(std::string(value))); }
    void Set(const std::string& key, const std::string& value) { Set(key, Value(value)); }
    void Set(const std::string& key, const engine::DateTime& value) { Set(key, Value(value)); }
    void Remove(const std::string& key) { Set(key, Value()); }

    void Increment(const std::string& key, std::int64_t amount);

    bool Has(const std::string& key) const;
    // The stored value, nothing when missing.
    const Value& Raw(const std::string& key) const;
    template <class T>
    T Get(const std::string& key) const {
        return ConvertValue<T>(Raw(key), key);
    }
    std::vector<std::string> Keys() const;

    // One line: class, id and values as JSON ("Tindrel1EX 5f.. {"Days":3,...}").
    std::string ToText() const;

    // ---- for stores ----
    const PendingChanges& Pending() const { return state_->pending; }
    // Takes the pending changes for a save that is starting.
    PendingChanges TakePending();
    // Gives them back after a failed save, under any changes made since.
    void RestorePending(PendingChanges changes);
    // Applies a store's answer: id, owner and the values the store computed (increments).
    void ApplySaved(const std::string& object_id, const std::string& owner,
                    const std::map<std::string, Value>& stored_values);

    friend bool operator==(const CloudObject& a, const CloudObject& b) { return a.state_ == b.state_; }

private:
    struct State {
        ObjectRecord record;
        PendingChanges pending;
    };
    explicit CloudObject(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace platform::cloud
