/*
 * Keeps cloud objects in one SQLite database: a row per object, a row per value, and key names
 * numbered per class. Opening checks the whole file, sets a damaged one aside once, and plants a
 * seed for each class that has no object. Find, Save and InsertMany then each call Require, run in
 * one transaction and share cached statements that are reset after use. Find collects matching
 * sequence numbers first and reads the objects afterwards; Save settles the object and its owner
 * before it applies sets, then increments. A failed opening is remembered in problem_ and thrown
 * by those requests.
 */
#include "platform/cloud/SqliteObjectStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <set>

#include "engine/FileSystem.h"

namespace platform::cloud {

namespace {

// Kind groups: values compare only within their group; the descending order puts higher groups
// first.
enum Group : int { kNumber = 0, kText = 1, kFlag = 2, kDate = 3 };

// seq is the rowid and serves as creation order throughout. v has no declared type, so SQLite
// keeps what was bound: the text "5" stays text, and 5 and 5.0 stay integer and real. An empty
// value is never a row; lacking the key means having no row. The columns of fields_by_value follow
// the descending order of MatchingSequences, so a ranking is read straight off the index.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS objects(
  seq INTEGER PRIMARY KEY,
  object_id TEXT NOT NULL UNIQUE,
  class TEXT NOT NULL,
  owner TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS objects_by_class ON objects(class, seq);
CREATE TABLE IF NOT EXISTS cloud_keys(
  key_id INTEGER PRIMARY KEY,
  class TEXT NOT NULL,
  name TEXT NOT NULL,
  UNIQUE(class, name));
CREATE TABLE IF NOT EXISTS cloud_fields(
  seq INTEGER NOT NULL,
  key_id INTEGER NOT NULL,
  grp INTEGER NOT NULL,
  v NOT NULL,
  PRIMARY KEY(seq, key_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS fields_by_value ON cloud_fields(key_id, grp DESC, v DESC, seq);
)sql";

[[noreturn]] void Throw(CloudErrorCode code, const std::string& message) { throw CloudError(code, message); }

// Open turns on extended result codes, whose low byte is the primary code: 267 & 0xff is 11,
// SQLITE_CORRUPT. Comparing the full number would miss such variants.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// What SQLite reports about a file whose contents are broken: opening keeps such a file aside and
// starts a fresh one instead.
class DamagedDatabase : public CloudError {
public:
    explicit DamagedDatabase(const std::string& why)
        : CloudError(CloudErrorCode::Unavailable, "damaged database: " + why) {}
};

// Callers see Unavailable either way; the separate type matters to the constructor, which moves
// the file aside only for damage.
[[noreturn]] void ThrowDatabaseError(int rc, const std::string& why) {
    if (IsDamage(rc)) throw DamagedDatabase(why);
    throw CloudError(CloudErrorCode::Unavailable, "database error: " + why);
}

// Local time for the name a damaged file is kept under.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the database and its journal files out of the way under "<file>.damaged-<stamp>", keeping
// their bytes; returns the new name of the database file.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged-" + Stamp();
    // A second damaged file within the same second gets "-2", then "-3", so an earlier copy is not
    // overwritten.
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = file.string() + ".damaged-" + Stamp() + "-" + std::to_string(n);
    std::filesystem::rename(file, aside);  // throws filesystem_error
    // The journals go along so that they stay with the database they belong to and the fresh one
    // does not start beside them. Failing to move one is ignored, unlike the rename above.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec)) std::filesystem::rename(companion, aside.string() + suffix, ec);
    }
    return aside;
}

// The store is the player's own: its files are for the owner only (an older file is tightened).
void OwnerOnly(const std::filesystem::path& file) {
    // A file that does not exist yet just makes chmod fail, which is ignored; Open therefore calls
    // this again later.
    for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((file.string() + suffix).c_str(), 0600);
}

// An empty value passes, since in Save it means a removal. Not-a-number is refused because SQLite
// turns it into NULL, which the v column does not accept.
void CheckStorable(const std::string& key, const Value& value) {
    if (key.empty()) Throw(CloudErrorCode::BadRequest, "a cloud key cannot be empty");
    if (auto* d = std::get_if<double>(&value); d && std::isnan(*d))
        Throw(CloudErrorCode::BadRequest, "cloud key \"" + key + "\": not-a-number cannot be stored");
}

}  // namespace

// A prepared statement kept for the store's life; Use() resets it when the caller is done, so
// no read stays open between requests.
class SqliteObjectStore::Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (const int rc = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
            rc != SQLITE_OK) {
            // The message is copied before finalizing. A constructor that throws gets no
            // destructor call, so the statement must be released here.
            const std::string why = sqlite3_errmsg(db);
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            ThrowDatabaseError(rc, why);
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }

    // sqlite3_reset alone keeps the old bindings, so they are cleared too. Parameters count from
    // 1, hence next_.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        next_ = 1;
    }
    // Each bind call fills the next "?", so calls must follow the order of the placeholders in the
    // SQL.
    Statement& Int(std::int64_t v) {
        Check(sqlite3_bind_int64(stmt_, next_++, v));
        return *this;
    }
    Statement& Text(const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be gone before Step
        // runs.
        Check(sqlite3_bind_text(stmt_, next_++, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // Binds the value and returns its group.
    int Val(const Value& value) {
        if (auto* i = std::get_if<std::int64_t>(&value)) {
            Int(*i);
            return kNumber;
        }
        if (auto* d = std::get_if<double>(&value)) {
            Check(sqlite3_bind_double(stmt_, next_++, *d));
            return kNumber;
        }
        if (auto* t = std::get_if<std::string>(&value)) {
            Text(*t);
            return kText;
        }
        // Stored as 0 or 1 like a number; only the group keeps true apart from 1.
        if (auto* b = std::get_if<bool>(&value)) {
            Int(*b ? 1 : 0);
            return kFlag;
        }
        // Only a date is left here; std::get throws for an empty value, which has no group.
        Int(std::get<engine::DateTime>(value).Ticks());
        return kDate;
    }
    // A template because Param, the type it is used with, is declared further down.
    template <class P>
    void Bind(const P& p) {
        if (p.kind == P::kText) {
            Text(p.s);
        } else if (p.kind == P::kReal) {
            Check(sqlite3_bind_double(stmt_, next_++, p.d));
        } else {
            Int(p.i);
        }
    }
    // True while there is a row.
    bool Step() {
        // Any result but a row or the end throws in Check, so callers running an INSERT or DELETE
        // can ignore the return value.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Check(rc);
        return false;
    }
    std::int64_t ColumnInt(int i) { return sqlite3_column_int64(stmt_, i); }
    // The text is fetched before its length, since fetching may convert the column. Using the
    // length instead of a terminating zero keeps zero bytes inside the text.
    std::string ColumnText(int i) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
    }
    Value ColumnValue(int group_column, int value_column) {
        switch (ColumnInt(group_column)) {
            case kNumber:
                // Whole numbers and doubles share one group, so the storage type tells them apart:
                // a stored 5 returns as an integer, 5.0 as a double.
                if (sqlite3_column_type(stmt_, value_column) == SQLITE_INTEGER) return ColumnInt(value_column);
                return sqlite3_column_double(stmt_, value_column);
            case kText: return ColumnText(value_column);
            case kFlag: return ColumnInt(value_column) != 0;
            default: {
                // The column can hold any 64-bit integer, so the range is checked before a date is
                // made of it.
                const std::int64_t ticks = ColumnInt(value_column);
                if (ticks < 0 || ticks > engine::DateTime::MaxTicks)
                    throw CloudError(CloudErrorCode::Unavailable, "a stored date is out of range");
                return engine::DateTime::FromTicks(ticks);
            }
        }
    }

    // Declare it before the first bind: it then resets on early returns and exceptions too.
    // Otherwise the next user of the cached statement would start binding past its last parameter.
    struct Use {
        Statement& s;
        ~Use() { s.Reset(); }
    };

private:
    // The message belongs to the connection's latest call, so it has to be read before another
    // call is made.
    void Check(int rc) {
        if (rc != SQLITE_OK) ThrowDatabaseError(rc, sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_ = 1;
};

SqliteObjectStore::SqliteObjectStore(const std::filesystem::path& file, std::vector<SeedObject> seeds,
                                     std::function<std::string()> new_id)
    : file_(file), new_id_(std::move(new_id)), random_(std::random_device{}()) {
    // Closing leaves db_ null, which is what makes Require throw problem_ on later requests.
    const auto cannot = [&](const std::string& why) {
        Close();
        problem_ = "cloud store database " + file.string() + " cannot be used: " + why;
    };
    try {
        Open(file, seeds);
    } catch (const DamagedDatabase& e) {
        // SQLite must let go of the file and its journals before they are renamed.
        Close();
        std::filesystem::path aside;
        try {
            aside = KeepAside(file);
        } catch (const std::exception& moving) {
            cannot(std::string(e.what()) + "; it could not be moved aside: " + moving.what());
            return;
        }
        notice_ = "cloud store database " + file.string() + " was damaged (" + e.what() + "); it was kept as " +
                  aside.string() + " and a fresh store was started, so accounts of this machine sign in again";
        // One retry only: if the fresh file fails as well, nothing more is moved and the store
        // stays unusable.
        try {
            Open(file, seeds);
        } catch (const std::exception& again) {
            cannot(again.what());
        }
    } catch (const std::exception& e) {
        cannot(e.what());
    }
}

SqliteObjectStore::~SqliteObjectStore() { Close(); }

void SqliteObjectStore::Close() {
    // Statements are finalized before the connection closes; sqlite3_close_v2 would otherwise keep
    // it alive until the last one is gone.
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteObjectStore::Open(const std::filesystem::path& file, const std::vector<SeedObject>& seeds) {
    // ":memory:" is SQLite's name for a database without a file, so the path checks and the
    // permissions are skipped for it.
    const bool on_disk = file != ":memory:";
    if (on_disk && file.has_parent_path()) {
        try {
            engine::Directory::CreateDirectory(file.parent_path());
        } catch (const engine::IOError&) {
            // opening reports it
        }
    }
    if (on_disk) {
        try {
            engine::File::RequireRegularOrAbsent(file);  // a FIFO or a device would hang or feed it garbage
        } catch (const engine::IOError& e) {
            throw CloudError(CloudErrorCode::Unavailable, e.what());
        }
    }
    // An empty file opens as an empty database, but a store file only becomes empty by damage
    // (a cut-off copy, a full disk): the accounts it held are gone, which the player must hear.
    std::error_code ec;
    if (on_disk && std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec)
        throw DamagedDatabase("the file is empty");
    // NOMUTEX drops SQLite's own locking of the connection, so two threads must not use this store
    // at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands out a handle even when opening fails. It stays in db_ for the message
    // here and for the constructor's Close to release; it is null only when memory ran out.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        throw CloudError(CloudErrorCode::Unavailable, db_ ? sqlite3_errmsg(db_) : "out of memory");
    }
    if (on_disk) OwnerOnly(file);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Damage anywhere in the file (garbage in a page, a cut-off end) is found now, not by some
    // later request: the whole file is read once.
    CheckIntegrity();
    // WAL with normal syncing: a commit is durable against a crash of the program without an
    // fsync per save; the reader of a ranking never blocks a writer.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // Switching to WAL can add the -wal and -shm files, which the first call did not find.
    if (on_disk) OwnerOnly(file);
    Exec(kSchema);
    // A file made by something else may hold tables of these names with other columns.
    Exec("SELECT seq, object_id, class, owner FROM objects LIMIT 0");
    // LIMIT 0 returns no rows; preparing the SELECT is the test, as it fails when a column is
    // missing. That is an ordinary error, not damage, so such a file stays where it is.
    Exec("SELECT key_id, class, name FROM cloud_keys LIMIT 0");
    Exec("SELECT seq, key_id, grp, v FROM cloud_fields LIMIT 0");
    for (const SeedObject& seed : seeds) {
        // A class that already has an object is skipped, so reopening neither duplicates nor
        // refreshes a seed, and of two seeds for one class only the first is planted.
        auto& has = Prepared("SELECT 1 FROM objects WHERE class = ? LIMIT 1");
        Statement::Use use{has};
        has.Text(seed.class_name);
        if (has.Step()) continue;
        has.Reset();
        Exec("BEGIN IMMEDIATE");
        try {
            std::string id;
            // Seeds have no owner, and Save refuses every account whose id is not the owner's, so
            // no account can change them through it.
            const std::int64_t seq = CreateObject(seed.class_name, "", false, id);
            for (const auto& [key, value] : seed.values) {
                CheckStorable(key, value);
                WriteField(seq, KeyIdOrCreate(seed.class_name, key), value);
            }
            Exec("COMMIT");
        } catch (...) {
            // Called directly, not through Exec, whose own exception would replace the one being
            // passed on.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

void SqliteObjectStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied before being freed.
        std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        if (IsDamage(sqlite3_errcode(db_))) throw DamagedDatabase(why);
        throw CloudError(CloudErrorCode::Unavailable, why);
    }
}

void SqliteObjectStore::CheckIntegrity() {
    // A local statement, not a cached one, as it runs once per opening. The 1 stops the check at
    // the first problem; a sound file answers the single row "ok".
    Statement check(db_, "PRAGMA quick_check(1)");
    if (!check.Step()) throw DamagedDatabase("the integrity check gave no answer");
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") throw DamagedDatabase(verdict);
}

void SqliteObjectStore::Require() const {
    if (!db_) throw CloudError(CloudErrorCode::Unavailable, problem_);
}

void SqliteObjectStore::Fail(const std::string& what) const {
    throw CloudError(CloudErrorCode::Unavailable, "cloud store database " + file_.string() + ": " + what);
}

// The SQL text is the cache key, and a statement stays until Close. Values are bound and never
// written into the text, so the cache grows with the shapes of queries, not with their values. The
// unique_ptr keeps returned references valid while the map grows.
SqliteObjectStore::Statement& SqliteObjectStore::Prepared(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    return *it->second;
}

// None means the class has never stored this key. An id does not prove that an object still holds
// it, since RemoveField leaves the key's row in place.
std::optional<std::int64_t> SqliteObjectStore::KeyId(const std::string& class_name, const std::string& key) {
    auto& st = Prepared("SELECT key_id FROM cloud_keys WHERE class = ? AND name = ?");
    Statement::Use use{st};
    st.Text(class_name).Text(key);
    if (!st.Step()) return std::nullopt;
    return st.ColumnInt(0);
}

// Its callers hold a write transaction, so a new key disappears again if the save is rolled back.
// The rowid returned is the key_id, as that column is the integer primary key.
std::int64_t SqliteObjectStore::KeyIdOrCreate(const std::string& class_name, const std::string& key) {
    if (auto id = KeyId(class_name, key)) return *id;
    auto& st = Prepared("INSERT INTO cloud_keys(class, name) VALUES(?, ?)");
    Statement::Use use{st};
    st.Text(class_name).Text(key);
    st.Step();
    return sqlite3_last_insert_rowid(db_);
}

std::string SqliteObjectStore::NewId() {
    if (new_id_) return new_id_();
    static const char* hex = "0123456789abcdef";
    std::string id(24, '0');
    // The low four bits pick one of sixteen digits: 0x2b & 15 is 11, which gives 'b'.
    for (auto& c : id) c = hex[random_() & 15];
    return id;
}

// Draws an id up to eight times until one is free, then inserts the object and returns its seq.
// owned_by_itself is for account objects: their owner is their own id, which the caller cannot
// know before it is drawn. Call it inside a write transaction, so that a later failure removes the
// object too.
std::int64_t SqliteObjectStore::CreateObject(const std::string& class_name, const std::string& owner,
                                             bool owned_by_itself, std::string& id_out) {
    auto& exists = Prepared("SELECT 1 FROM objects WHERE object_id = ?");
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string id = NewId();
        {
            // The inner block resets the lookup before the insert runs.
            Statement::Use use{exists};
            exists.Text(id);
            if (exists.Step()) continue;  // taken: draw again
        }
        auto& insert = Prepared("INSERT INTO objects(object_id, class, owner) VALUES(?, ?, ?)");
        Statement::Use use{insert};
        insert.Text(id).Text(class_name).Text(owned_by_itself ? id : owner);
        insert.Step();
        id_out = id;
        return sqlite3_last_insert_rowid(db_);
    }
    Fail("no free object id");
}

// Replaces what the key held, even a value of another type: the primary key allows one row per
// object and key, and OR REPLACE removes the old one.
void SqliteObjectStore::WriteField(std::int64_t seq, std::int64_t key_id, const Value& value) {
    // The value is bound before its group, which binding it tells.
    auto& st = Prepared("INSERT OR REPLACE INTO cloud_fields(seq, key_id, v, grp) VALUES(?, ?, ?, ?)");
    Statement::Use use{st};
    st.Int(seq).Int(key_id);
    const int group = st.Val(value);
    st.Int(group);
    st.Step();
}

// Deleting a value that is not there is no error, so removing a key twice does no harm.
void SqliteObjectStore::RemoveField(std::int64_t seq, std::int64_t key_id) {
    auto& st = Prepared("DELETE FROM cloud_fields WHERE seq = ? AND key_id = ?");
    Statement::Use use{st};
    st.Int(seq).Int(key_id);
    st.Step();
}

std::optional<Value> SqliteObjectStore::ReadField(std::int64_t seq, std::int64_t key_id) {
    auto& st = Prepared("SELECT grp, v FROM cloud_fields WHERE seq = ? AND key_id = ?");
    Statement::Use use{st};
    st.Int(seq).Int(key_id);
    if (!st.Step()) return std::nullopt;
    return st.ColumnValue(0, 1);
}

namespace {

// A bound parameter of a built query. Plain fields rather than Value: GCC 12 warns falsely about
// copies of variants that hold strings.
struct Param {
    enum Kind { kInt, kReal, kText } kind = kInt;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
    Param(std::int64_t v) : kind(kInt), i(v) {}
    Param(std::string v) : kind(kText), s(std::move(v)) {}
    // An empty value would bind as the integer 0; MatchingSequences sorts empty values out before
    // it gets here.
    explicit Param(const Value& v) {
        if (auto* x = std::get_if<std::int64_t>(&v)) {
            i = *x;
        } else if (auto* y = std::get_if<double>(&v)) {
            kind = kReal;
            d = *y;
        } else if (auto* t = std::get_if<std::string>(&v)) {
            kind = kText;
            s = *t;
        } else if (auto* b = std::get_if<bool>(&v)) {
            i = *b ? 1 : 0;
        } else if (auto* dt = std::get_if<engine::DateTime>(&v)) {
            i = dt->Ticks();
        }
    }
};
using Params = std::vector<Param>;

// Must agree with the group Statement::Val returns when a value is written, or conditions would
// miss stored rows. Integers and doubles share a group, so a condition on 5 also matches a stored
// 5.0.
int GroupOf(const Value& v) {
    if (std::holds_alternative<std::string>(v)) return kText;
    if (std::holds_alternative<bool>(v)) return kFlag;
    if (std::holds_alternative<engine::DateTime>(v)) return kDate;
    return kNumber;
}

}  // namespace

// Returns the sequences of the matching objects in result order. One candidate source, called x,
// is chosen: the index of the order key, the index of one equality condition, or a scan of the
// class. The other conditions become text appended to its WHERE clause, with their values kept in
// filter_binds in the same order as their placeholders.
std::vector<std::int64_t> SqliteObjectStore::MatchingSequences(const CloudQuery& query) {
    const std::optional<int>& limit = query.LimitCount();
    // Must come before the SQL, where a negative limit would mean no limit at all.
    if (limit && *limit <= 0) return {};
    const std::string& cls = query.ClassName();
    const auto& conditions = query.Conditions();

    // Every condition but the driving one becomes a filter on the candidate's sequence x.seq.
    std::string filter;
    Params filter_binds;
    // Index of the equality that supplies the candidates. With UserID = "a" and score > 10, the
    // index reads only the rows for "a" and the score is then filtered. An order key takes that
    // role itself, and the equality becomes a filter too.
    int driver = -1;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        // The id is a column of objects, not a stored field, so it needs its own subquery. An id
        // that is not text equals nothing. The class need not be tested here, because the
        // candidate source already restricts it.
        if (c.key == kObjectIdKey && c.op == Condition::Op::EqualTo) {
            const auto* wanted = std::get_if<std::string>(&c.values.at(0));
            if (!wanted) return {};
            filter += " AND x.seq IN (SELECT o.seq FROM objects o WHERE o.object_id = ?)";
            filter_binds.emplace_back(*wanted);
            continue;
        }
        const std::optional<std::int64_t> id = KeyId(cls, c.key);
        switch (c.op) {
            case Condition::Op::EqualTo: {
                const Value& v = c.values.at(0);
                if (std::holds_alternative<std::monostate>(v)) {  // equal to nothing: lacks the key
                    // Nobody holds the key, so every object passes and no filter is needed.
                    if (!id) break;
                    filter += " AND NOT EXISTS (SELECT 1 FROM cloud_fields c WHERE c.seq = x.seq AND c.key_id = ?)";
                    filter_binds.emplace_back(*id);
                    break;
                }
                if (!id) return {};  // no object of the class holds the key
                if (!query.OrderKey() && driver < 0) {
                    driver = static_cast<int>(i);
                    break;
                }
                filter +=
                    " AND EXISTS (SELECT 1 FROM cloud_fields c WHERE c.seq = x.seq AND c.key_id = ? AND c.grp = ? AND "
                    "c.v = ?)";
                filter_binds.emplace_back(*id);
                filter_binds.emplace_back(std::int64_t{GroupOf(v)});
                filter_binds.emplace_back(v);
                break;
            }
            case Condition::Op::GreaterThan: {
                const Value& v = c.values.at(0);
                // Nothing is greater than an empty value, and an unknown key has no values to
                // compare.
                if (!id || std::holds_alternative<std::monostate>(v)) return {};
                // The test on grp keeps the comparison within one kind; SQLite alone would rank
                // any text above any number.
                filter +=
                    " AND EXISTS (SELECT 1 FROM cloud_fields c WHERE c.seq = x.seq AND c.key_id = ? AND c.grp = ? AND "
                    "c.v > ?)";
                filter_binds.emplace_back(*id);
                filter_binds.emplace_back(std::int64_t{GroupOf(v)});
                filter_binds.emplace_back(v);
                break;
            }
            case Condition::Op::NotContainedIn: {
                if (!id) break;  // nobody holds the key: everyone passes
                std::string any;
                Params binds{Param(*id)};
                // Builds one pair of placeholders per value: for 3 and "a" the binds are the key
                // id, 0, 3, 1, "a". Empty values are skipped, as objects lacking the key pass
                // anyway, and a list with nothing left excludes nobody.
                for (const Value& v : c.values) {
                    if (std::holds_alternative<std::monostate>(v)) continue;
                    any += any.empty() ? "(c.grp = ? AND c.v = ?)" : " OR (c.grp = ? AND c.v = ?)";
                    binds.emplace_back(std::int64_t{GroupOf(v)});
                    binds.emplace_back(v);
                }
                if (any.empty()) break;
                filter += " AND NOT EXISTS (SELECT 1 FROM cloud_fields c WHERE c.seq = x.seq AND c.key_id = ? AND (" +
                          any + "))";
                filter_binds.insert(filter_binds.end(), binds.begin(), binds.end());
                break;
            }
        }
    }

    std::vector<std::int64_t> out;
    auto run = [&](const std::string& head, const Params& head_binds, const char* order, std::int64_t n) {
        // Binding follows the text: the head's parameters, then the filter's, then the limit.
        auto& st = Prepared(head + filter + order + " LIMIT ?");
        Statement::Use use{st};
        for (const Param& b : head_binds) st.Bind(b);
        for (const Param& b : filter_binds) st.Bind(b);
        st.Int(n);
        while (st.Step()) out.push_back(st.ColumnInt(0));
    };
    const char* by_creation = " ORDER BY x.seq";
    // Groups come first, so dates precede flags, texts and numbers; within a group the greatest
    // value leads and ties keep creation order.
    const char* by_value = " ORDER BY x.grp DESC, x.v DESC, x.seq";
    const std::int64_t n = limit ? *limit : -1;  // SQLite: a negative limit is none
    // Here x is objects, elsewhere cloud_fields. Both have a seq column, which is all the filters
    // refer to.
    const char* class_scan = "SELECT x.seq FROM objects x INDEXED BY objects_by_class WHERE x.class = ?";

    if (query.OrderKey()) {
        const std::optional<std::int64_t> order_id = KeyId(cls, *query.OrderKey());
        // No object holds the order key, so all of them count as lacking it and come in creation
        // order.
        if (!order_id) {
            run(class_scan, Params{Param(cls)}, by_creation, n);
        } else {
            run("SELECT x.seq FROM cloud_fields x INDEXED BY fields_by_value WHERE x.key_id = ?",
                Params{Param(*order_id)}, by_value, n);
            // With a limit of 10 and 7 ranked objects, the second query asks for 3; when the first
            // fills the limit it is not run.
            if (n < 0 || static_cast<std::int64_t>(out.size()) < n) {
                // Objects lacking the key come after, in creation order.
                run(std::string(class_scan) +
                        " AND NOT EXISTS (SELECT 1 FROM cloud_fields c WHERE c.seq = x.seq AND c.key_id = ?)",
                    Params{Param(cls), Param(*order_id)}, by_creation,
                    n < 0 ? -1 : n - static_cast<std::int64_t>(out.size()));
            }
        }
    } else if (driver >= 0) {
        const Condition& c = conditions[static_cast<size_t>(driver)];
        const Value& v = c.values.at(0);
        // Key ids belong to one class, so no class test is needed. With key, group and value
        // fixed, the index yields rows by seq, which is already the order asked for. INDEXED BY
        // makes the statement fail instead of quietly scanning if the index cannot be used.
        run("SELECT x.seq FROM cloud_fields x INDEXED BY fields_by_value WHERE x.key_id = ? AND x.grp = ? AND x.v = ?",
            Params{Param(*KeyId(cls, c.key)), Param(std::int64_t{GroupOf(v)}), Param(v)}, by_creation, n);
    } else {
        run(class_scan, Params{Param(cls)}, by_creation, n);
    }
    return out;
}

ObjectRecord SqliteObjectStore::ReadObject(std::int64_t seq, const std::optional<std::vector<std::string>>& keys) {
    ObjectRecord record;
    {
        auto& st = Prepared("SELECT object_id, class, owner FROM objects WHERE seq = ?");
        Statement::Use use{st};
        st.Int(seq);
        if (!st.Step()) Fail("an object vanished while it was read");
        record.object_id = st.ColumnText(0);
        record.class_name = st.ColumnText(1);
        record.owner = st.ColumnText(2);
    }
    // Without a selection every value is returned; with an empty one, none is. Unselected rows are
    // read and skipped here, so one cached statement serves every selection.
    std::set<std::string> wanted;
    if (keys) wanted.insert(keys->begin(), keys->end());
    auto& st = Prepared(
        "SELECT k.name, f.grp, f.v FROM cloud_fields f JOIN cloud_keys k ON k.key_id = f.key_id WHERE f.seq = ?");
    Statement::Use use{st};
    st.Int(seq);
    while (st.Step()) {
        std::string name = st.ColumnText(0);
        if (keys && !wanted.count(name)) continue;
        record.values.emplace(std::move(name), st.ColumnValue(1, 2));
    }
    return record;
}

std::vector<ObjectRecord> SqliteObjectStore::Find(const CloudQuery& query) {
    Require();
    // One read transaction: the matches and their values come from one state of the file.
    Exec("BEGIN");
    try {
        std::vector<ObjectRecord> records;
        // Matching finishes before any object is read, and the records keep the order of the
        // sequences.
        for (std::int64_t seq : MatchingSequences(query)) records.push_back(ReadObject(seq, query.SelectedKeys()));
        Exec("COMMIT");
        return records;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

SaveResult SqliteObjectStore::Save(const SaveRequest& request) {
    Require();
    if (request.class_name.empty()) Throw(CloudErrorCode::BadRequest, "a cloud object needs a class name");
    // Checked before the transaction begins, so bad input never takes the write lock.
    for (const auto& [key, value] : request.changes.sets) CheckStorable(key, value);
    for (const auto& [key, amount] : request.changes.increments) CheckStorable(key, Value(amount));

    // IMMEDIATE takes the write lock at once. An increment reads and then writes, and no other
    // connection can change the value in between.
    Exec("BEGIN IMMEDIATE");
    try {
        SaveResult result;
        std::int64_t seq = 0;
        if (request.object_id.empty()) {
            // A new account object belongs to itself, so that account may change it later.
            const bool self = request.class_name == kUserClass;
            seq = CreateObject(request.class_name, request.account, self, result.object_id);
            result.owner = self ? result.object_id : request.account;
        } else {
            auto& st = Prepared("SELECT seq, class, owner FROM objects WHERE object_id = ?");
            Statement::Use use{st};
            st.Text(request.object_id);
            if (!st.Step()) Throw(CloudErrorCode::NotFound, "no cloud object " + request.object_id);
            seq = st.ColumnInt(0);
            const std::string cls = st.ColumnText(1);
            result.owner = st.ColumnText(2);
            result.object_id = request.object_id;
            if (cls != request.class_name)
                Throw(CloudErrorCode::BadRequest, "cloud object " + request.object_id + " is of class " + cls);
            // With nobody signed in every update is refused, even of an object whose owner is
            // empty.
            if (request.account.empty() || result.owner != request.account)
                Throw(CloudErrorCode::AccessDenied,
                      "cloud object " + request.object_id + " belongs to another account");
        }
        // Sets go first and increments read the result: a key set to 10 and incremented by 5 in
        // one save ends as 15.
        for (const auto& [key, value] : request.changes.sets) {
            if (std::holds_alternative<std::monostate>(value)) {
                // Removing a key the class has never stored does nothing, and no key row is
                // created for it.
                if (auto id = KeyId(request.class_name, key)) RemoveField(seq, *id);
            } else {
                WriteField(seq, KeyIdOrCreate(request.class_name, key), value);
            }
        }
        for (const auto& [key, amount] : request.changes.increments) {
            const std::int64_t id = KeyIdOrCreate(request.class_name, key);
            const std::optional<Value> current = ReadField(seq, id);
            Value next;
            if (!current) {
                next = amount;  // a missing key counts from 0
            } else if (auto* i = std::get_if<std::int64_t>(&*current)) {
                std::int64_t sum = 0;
                // The builtin returns true when the sum does not fit: 9223372036854775807 plus 1
                // is refused, and the whole save is rolled back.
                if (__builtin_add_overflow(*i, amount, &sum))
                    Throw(CloudErrorCode::BadRequest, "cloud key \"" + key + "\" would overflow");
                next = sum;
            } else if (auto* d = std::get_if<double>(&*current)) {
                // A double stays a double: 2.5 incremented by 1 is 3.5.
                next = *d + static_cast<double>(amount);
            } else {
                Throw(CloudErrorCode::BadRequest,
                      "cloud key \"" + key + "\" holds a " + TypeName(*current) + " and cannot be incremented");
            }
            WriteField(seq, id, next);
            // Only increments are reported back, since the caller already knows the values it set.
            result.computed[key] = next;
        }
        Exec("COMMIT");
        return result;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Stores all the objects or none: a value refused by CheckStorable halfway undoes those before it.
// The owner is recorded as given and no account is checked.
void SqliteObjectStore::InsertMany(const std::string& class_name, const std::string& owner,
                                   const std::vector<std::map<std::string, Value>>& objects) {
    Require();
    Exec("BEGIN IMMEDIATE");
    try {
        // Remembers key ids during the call: 1000 objects with the same 3 keys need 3 lookups
        // instead of 3000.
        std::map<std::string, std::int64_t> ids;
        for (const auto& values : objects) {
            std::string id;
            const std::int64_t seq = CreateObject(class_name, owner, false, id);
            for (const auto& [key, value] : values) {
                CheckStorable(key, value);
                auto it = ids.find(key);
                if (it == ids.end()) it = ids.emplace(key, KeyIdOrCreate(class_name, key)).first;
                WriteField(seq, it->second, value);
            }
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Builds the seed only; Open plants it in a store that has no object of this class yet. The ints
// are widened to the whole-number type Value holds.
SeedObject VersionRecordSeed(int newest, int lowest, int forced, int ranking_size) {
    return SeedObject{"VersionController",
                      {{"Tindrel1EXVersion", std::int64_t{newest}},
                       {"Tindrel1EXLowVersion", std::int64_t{lowest}},
                       {"Tindrel1EXForceVersion", std::int64_t{forced}},
                       {"PaihangNums", std::int64_t{ranking_size}}}};
}

}  // namespace platform::cloud
