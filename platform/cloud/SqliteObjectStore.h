#pragma once
// The database behind the embedded cloud store: objects in one SQLite file, worked on
// synchronously by one thread at a time (the embedded store's worker; tests and benchmarks).
//
// Layout: `objects` (creation sequence, object id, class, owner), `cloud_keys` (one id per class
// and key name), `cloud_fields` (one row per object and key: kind group and value). The index
// fields_by_value (key, kind group, value descending, sequence) serves equality, greater-than
// and the descending order with a limit, so a ranking query reads only the rows it returns
// (plus the ones its other conditions reject). Every text of a request or an object reaches SQL
// only as a bound parameter; the statements are fixed text.
//
// Opening never throws. It reads the whole file once (an integrity check): a damaged file (not a
// database, garbage inside, cut off, or empty) is kept aside under "<file>.damaged-<local time>"
// with its journal files, and a fresh store starts in its place; notice() then says so. A file
// that cannot be used otherwise (unreadable, a folder, or damaged and not movable) leaves the
// store unusable and every call throws CloudError (Unavailable) with the reason; that file is
// left as it is. The files are the owner's only (0600).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/cloud/CloudObject.h"
#include "platform/cloud/CloudQuery.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::cloud {

// An object the store makes itself when its class holds none (the version record).
struct SeedObject {
    std::string class_name;
    std::map<std::string, Value> values;
};

struct SaveRequest {
    std::string class_name;
    std::string object_id;  // empty: create
    std::string account;    // who saves; empty when nobody is signed in
    PendingChanges changes;
};

class SqliteObjectStore {
public:
    // ":memory:" gives a private in-memory database.
    SqliteObjectStore(const std::filesystem::path& file, std::vector<SeedObject> seeds = {},
                      std::function<std::string()> new_id = nullptr);
    ~SqliteObjectStore();
    SqliteObjectStore(const SqliteObjectStore&) = delete;
    SqliteObjectStore& operator=(const SqliteObjectStore&) = delete;

    bool usable() const { return db_ != nullptr; }
    // Why the store cannot be used; empty when it can.
    const std::string& problem() const { return problem_; }
    // What opening did about a damaged file; empty when it found none.
    const std::string& notice() const { return notice_; }

    std::vector<ObjectRecord> Find(const CloudQuery& query);
    SaveResult Save(const SaveRequest& request);

    // Many objects of one class in one transaction, owned by `owner` (benchmarks, imports).
    void InsertMany(const std::string& class_name, const std::string& owner,
                    const std::vector<std::map<std::string, Value>>& objects);

private:
    class Statement;
    void Open(const std::filesystem::path& file, const std::vector<SeedObject>& seeds);
    void Close();
    void CheckIntegrity();
    void Exec(const char* sql);
    void Require() const;
    [[noreturn]] void Fail(const std::string& what) const;
    Statement& Prepared(const std::string& sql);
    std::optional<std::int64_t> KeyId(const std::string& class_name, const std::string& key);
    std::int64_t KeyIdOrCreate(const std::string& class_name, const std::string& key);
    std::int64_t CreateObject(const std::string& class_name, const std::string& owner, bool owned_by_itself,
                              std::string& id_out);
    void WriteField(std::int64_t seq, std::int64_t key_id, const Value& value);
    void RemoveField(std::int64_t seq, std::int64_t key_id);
    std::optional<Value> ReadField(std::int64_t seq, std::int64_t key_id);
    std::vector<std::int64_t> MatchingSequences(const CloudQuery& query);
    ObjectRecord ReadObject(std::int64_t seq, const std::optional<std::vector<std::string>>& keys);
    std::string NewId();

    sqlite3* db_ = nullptr;
    std::string problem_;
    std::string notice_;
    std::filesystem::path file_;
    std::map<std::string, std::unique_ptr<Statement>> statements_;
    std::function<std::string()> new_id_;
    std::mt19937_64 random_;
};

// The seed of the version record ("VersionController") from the settings.
SeedObject VersionRecordSeed(int newest, int lowest, int forced, int ranking_size);

}  // namespace platform::cloud
