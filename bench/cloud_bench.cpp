// The embedded cloud store with 1,000,000 player records: the ranking query (greater-than,
// not-contained-in, descending order, limit 10) should answer in under 5 ms, and saving one
// object should take under 1 ms.
//
// The database is built once (about a minute) and kept in the temp folder for later runs;
// TINDREL_BENCH_CLOUD_DB names another file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "bench/ranking_query.h"
#include "engine/Engine.h"
#include "platform/cloud/EmbeddedCloudStore.h"
#include "platform/cloud/SqliteObjectStore.h"

namespace fs = std::filesystem;
using namespace platform::cloud;

namespace {

constexpr int kPlayers = 1'000'000;
const std::string kOwner = "b00000000000000000000000";

fs::path DatabaseFile() {
    if (const char* f = std::getenv("TINDREL_BENCH_CLOUD_DB")) return f;
    return fs::temp_directory_path() / "tindrel-bench-cloud-1m-v1.sqlite3";
}

// Opens the shared database, building it first when it is missing or incomplete.
SqliteObjectStore& Database() {
    static std::unique_ptr<SqliteObjectStore> db = [] {
        const fs::path file = DatabaseFile();
        {
            auto existing = std::make_unique<SqliteObjectStore>(file);
            CloudQuery marker("BenchMarker");
            if (existing->usable() && !existing->Find(marker).empty()) return existing;
        }
        fs::remove(file);
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
        auto db = std::make_unique<SqliteObjectStore>(file);
        std::mt19937_64 rng(42);
        std::vector<std::map<std::string, Value>> batch;
        for (int i = 0; i < kPlayers; ++i) {
            std::map<std::string, Value> v;
            char id[25];
            std::snprintf(id, sizeof id, "%024x", i + 1);
            v["UserID"] = std::string(id);
            v["UserName"] = "玩家" + std::to_string(i);
            v["Population"] = static_cast<std::int64_t>(rng() % 200000);
            v["TotalArea"] = static_cast<std::int64_t>(rng() % 5000000);
            v["LinkTimes"] = static_cast<std::int64_t>(rng() % 500);
            v["Days"] = static_cast<std::int64_t>(rng() % 300);
            v["Version"] = static_cast<std::int64_t>(28 + rng() % 9);
            const auto e = rng() % 10;  // most unmarked, some marked, some without the key
            if (e < 6) v["Error"] = std::int64_t{0};
            else if (e < 8) v["Error"] = static_cast<std::int64_t>(1 + e % 2);
            batch.push_back(std::move(v));
            if (batch.size() == 50'000) {
                db->InsertMany("Tindrel1EX", kOwner, batch);
                batch.clear();
            }
        }
        db->InsertMany("Tindrel1EX", kOwner, batch);
        db->InsertMany("BenchMarker", kOwner, {{{"done", true}}});
        return db;
    }();
    return *db;
}

void BM_RankingQuery(benchmark::State& state) {
    SqliteObjectStore& db = Database();
    const CloudQuery q = RankingQuery();
    for (auto _ : state) {
        auto rows = db.Find(q);
        if (rows.size() != 10) state.SkipWithError("the ranking did not fill its 10 rows");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RankingQuery)->Unit(benchmark::kMillisecond);

void BM_FindPlayerRecord(benchmark::State& state) {
    SqliteObjectStore& db = Database();
    int i = 0;
    for (auto _ : state) {
        char id[25];
        std::snprintf(id, sizeof id, "%024x", (i++ * 7919) % kPlayers + 1);
        CloudQuery q("Tindrel1EX");
        q.WhereEqualTo("UserID", std::string(id)).Limit(1);
        benchmark::DoNotOptimize(db.Find(q));
    }
}
BENCHMARK(BM_FindPlayerRecord)->Unit(benchmark::kMicrosecond);

// The player record's update at start: three sets and one increment.
void BM_SaveOneObject(benchmark::State& state) {
    SqliteObjectStore& db = Database();
    CloudQuery q("Tindrel1EX");
    q.WhereEqualTo("UserID", std::string("000000000000000000000007")).Limit(1);
    const std::string object_id = db.Find(q).at(0).object_id;
    std::int64_t n = 0;
    for (auto _ : state) {
        SaveRequest r{"Tindrel1EX", object_id, kOwner, {}};
        r.changes.sets["Population"] = ++n;
        r.changes.sets["TotalArea"] = n * 10;
        r.changes.sets["Days"] = n;
        r.changes.increments["LinkTimes"] = 2;
        benchmark::DoNotOptimize(db.Save(r));
    }
}
BENCHMARK(BM_SaveOneObject)->Unit(benchmark::kMicrosecond);

void BM_CreateOneObject(benchmark::State& state) {
    SqliteObjectStore& db = Database();
    for (auto _ : state) {
        SaveRequest r{"BenchCreated", "", kOwner, {}};
        r.changes.sets["UserName"] = std::string("新玩家");
        r.changes.sets["Population"] = std::int64_t{25};
        r.changes.sets["LinkTimes"] = std::int64_t{1};
        benchmark::DoNotOptimize(db.Save(r));
    }
}
BENCHMARK(BM_CreateOneObject)->Unit(benchmark::kMicrosecond);

// The whole path the game sees: request on the main thread, work on the store's worker, answer
// posted back and taken in the next frame.
void BM_SaveThroughTheWorker(benchmark::State& state) {
    Database();  // built already
    engine::EngineOptions options;
    options.clock = std::make_shared<engine::FakeClock>();
    engine::Engine engine(options);
    EmbeddedCloudStore store({DatabaseFile(), {}, nullptr});
    store.SetAccount(kOwner);
    CloudQuery q("Tindrel1EX");
    q.WhereEqualTo("UserID", std::string("000000000000000000000009"));
    engine::Task<std::optional<CloudObject>> finding = store.First(q);
    while (!finding.IsCompleted()) engine.Frame(0.0f);
    CloudObject record = *finding.Result();
    for (auto _ : state) {
        record.Increment("LinkTimes", 1);
        engine::Task<void> saving = store.Save(record);
        while (!saving.IsCompleted()) engine.Frame(0.0f);
        saving.Result();
    }
}
BENCHMARK(BM_SaveThroughTheWorker)->Unit(benchmark::kMicrosecond);

}  // namespace
