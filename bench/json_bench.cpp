// Writing and reading a record of the remake save's size and shape (about 10 KB of text);
// goal: each well under 100 µs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {

struct Building {
    int Rank = 0, Level = 0, Type = 0, ID = 0;
    std::string Name, ResName;
    int Worker = 0;
    double WorkAmount = 0, Amount = 0, Max = 0, ResGet = 0, ResLose = 0, ResResult = 0;
    bool AutoLevel = false;
    Building(int rank, int level, int type, int id, std::string name, std::string resName, int worker,
             double workAmount, double amount, double max, double resGet, double resLose, double resResult,
             bool autoLevel)
        : Rank(rank), Level(level), Type(type), ID(id), Name(std::move(name)), ResName(std::move(resName)),
          Worker(worker), WorkAmount(workAmount), Amount(amount), Max(max), ResGet(resGet), ResLose(resLose),
          ResResult(resResult), AutoLevel(autoLevel) {}
    static constexpr platform::json::Ctor<int, int, int, int, std::string, std::string, int, double, double, double,
                                          double, double, double, bool>
        json_ctor{{"rank", "level", "type", "id", "name", "resname", "worker", "workamount", "amount", "max",
                   "resget", "reslose", "resresult", "autoLevel"}};
    template <class V>
    void visit(V& v) {
        v.field("Rank", Rank);
        v.field("Level", Level);
        v.field("Type", Type);
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("ResName", ResName);
        v.field("Worker", Worker);
        v.field("WorkAmount", WorkAmount);
        v.field("Amount", Amount);
        v.field("Max", Max);
        v.field("ResGet", ResGet);
        v.field("ResLose", ResLose);
        v.field("ResResult", ResResult);
        v.field("AutoLevel", AutoLevel);
    }
};

struct Counter {
    int ID = 0;
    std::string Name;
    int Level = 0;
    double Number = 0;
    template <class V>
    void visit(V& v) {
        v.field("ID", ID);
        v.field("Name", Name);
        v.field("Level", Level);
        v.field("Number", Number);
    }
};

struct Save {
    std::string crc = "00000000";
    int Version = 35, Year = 3, Month = 7, Day = 12, Hour = 5, TotalOnlineTime = 123456, TotalOfflineTime = 630000;
    double OnlineX = 1, OfflineX = 1.25, ResX = 1, RestArea = 375987.0, AddingArea = 0.123456789;
    std::vector<Building> Builds;
    std::vector<Counter> Achievements;
    template <class V>
    void visit(V& v) {
        v.field("crc", crc);
        v.field("Version", Version);
        v.field("Year", Year);
        v.field("Month", Month);
        v.field("Day", Day);
        v.field("Hour", Hour);
        v.field("TotalOnlineTime", TotalOnlineTime);
        v.field("TotalOfflineTime", TotalOfflineTime);
        v.field("OnlineX", OnlineX);
        v.field("OfflineX", OfflineX);
        v.field("ResX", ResX);
        v.field("RestArea", RestArea);
        v.field("AddingArea", AddingArea);
        v.field("Builds", Builds);
        v.field("Achievements", Achievements);
    }
};

Save sample() {
    Save s;
    const char* names[] = {"流民", "清水", "食物", "木头", "石头", "文化"};
    for (int i = 0; i < 24; ++i)
        s.Builds.emplace_back(i / 6, 3 + i, i % 6 ? 1 : 0, i, "建筑名称", names[i % 6], 17 * i, 1.5, 12345.678901 * i,
                              200.0 * (i + 1), 0.1 * i, 1.0 / (i + 3), 3.3333333333333335 * i, i % 2 == 0);
    for (int i = 0; i < 14; ++i) s.Achievements.push_back({i, "在线时间", i, 0});
    return s;
}

void BM_WriteRemakeSizedRecord(benchmark::State& state) {
    const Save s = sample();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = platform::json::write(s);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteRemakeSizedRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRemakeSizedRecord(benchmark::State& state) {
    const std::string text = platform::json::write(sample());
    for (auto _ : state) {
        Save s;
        platform::json::read_into(s, text);
        benchmark::DoNotOptimize(s);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadRemakeSizedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
