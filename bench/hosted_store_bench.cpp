// The hosted store named by TINDREL_HOSTED_STORE_ENV (its server.env), through the client the
// game uses, HTTP and PostgreSQL included: the ranking query over the players' records (goal:
// under 20 ms with 1,000,000 records) and one update of a player's record (under 10 ms).
//
// Without the variable there is nothing to measure and the program says so and ends (exit 0).
// Seed the store first, e.g.
//   scripts/cloud-server.sh start /tmp/bench-store
//   node server/tools/seed-players.mjs /tmp/bench-store 1000000
//   TINDREL_HOSTED_STORE_ENV=/tmp/bench-store/server.env build/bench/hosted_store_bench
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench/ranking_query.h"
#include "engine/Engine.h"
#include "platform/cloud/HostedCloudStore.h"
#include "platform/cloud/testing/HostedTestStore.h"

using namespace platform::cloud;
namespace hosted = platform::cloud::testing;

namespace {

struct Bench {
    engine::Engine engine;
    HostedCloudStore store;
    CloudObject record{"Tindrel1EX"};

    explicit Bench(const hosted::HostedServer& server) : engine(Options()), store(server.Options()) {
        Wait(Signed());
        record.Set("UserID", store.Account());
        record.Set("UserName", "基准测试");
        record.Set("Population", 25);
        record.Set("LinkTimes", 1);
        record.Set("Version", 35);
        record.Set("Error", 0);
        Wait(store.Save(record));
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.clock = std::make_shared<engine::FakeClock>();
        return options;
    }
    engine::Task<void> Signed() {
        auto signing_up = store.SignUp(hosted::FreshNickname("bench-"), "pw-bench-1");
        AccountSession s = co_await signing_up;
        store.UseSession(s.account.ObjectId(), s.token);
    }
    // Frames until the answer is taken, as the game takes it.
    template <class T>
    T Wait(engine::Task<T> task) {
        while (!task.IsCompleted()) engine.Frame(0.0f);
        return task.Result();
    }
};

Bench* gBench = nullptr;

void BM_HostedRankingQuery(benchmark::State& state) {
    const CloudQuery q = RankingQuery();
    for (auto _ : state) {
        auto rows = gBench->Wait(gBench->store.Find(q));
        if (rows.size() != 10) state.SkipWithError("the ranking did not fill its 10 rows (is the store seeded?)");
        benchmark::DoNotOptimize(rows);
    }
}

// The player record's update at start: three sets and one increment the store applies.
void BM_HostedRecordUpdate(benchmark::State& state) {
    CloudObject& record = gBench->record;
    std::int64_t n = 25;
    for (auto _ : state) {
        record.Set("Population", ++n);
        record.Set("TotalArea", n * 10);
        record.Set("Days", n);
        record.Increment("LinkTimes", 2);
        gBench->Wait(gBench->store.Save(record));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string why;
    const auto server = hosted::FromEnvironment(&why);
    if (!server) {
        std::cout << why << "; nothing measured\n";
        return 0;
    }
    Bench bench(*server);
    gBench = &bench;
    benchmark::RegisterBenchmark("BM_HostedRankingQuery", BM_HostedRankingQuery)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HostedRecordUpdate", BM_HostedRecordUpdate)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench = nullptr;
    return 0;
}
