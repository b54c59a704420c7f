// Drifter arrivals over an absence: the closed form against the rule's own loop, and records
// whose numbers no village reaches, on the real scene.
#include "classic_fixture.h"

#include <cstdint>
#include <random>

#include "classic/rules/OfflineArrivals.h"

namespace classic_test {
namespace {

// The rule as it reads: one pass per crossing of the threshold.
OfflineArrivals ByTheRule(OfflineArrivals a) {
    while (a.threshold > 0 && a.counter >= a.threshold) {
        const int n = a.perArrival;
        a.amount += n;
        if (a.amount > a.room) {
            a.amount -= n;
            a.counter -= a.threshold;
            a.threshold = a.amount * static_cast<double>(a.speed);
            if (a.threshold > 0 && a.counter >= a.threshold) a.counter = std::fmod(a.counter, a.threshold);
            break;
        }
        ++a.arrivals;
        a.counter -= a.threshold;
        a.threshold = a.amount * static_cast<double>(a.speed);
    }
    return a;
}

void ExpectSame(const OfflineArrivals& got, const OfflineArrivals& want) {
    EXPECT_EQ(got.arrivals, want.arrivals);
    // To the last bit.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.amount), std::bit_cast<std::uint64_t>(want.amount));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.counter), std::bit_cast<std::uint64_t>(want.counter));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.threshold), std::bit_cast<std::uint64_t>(want.threshold));
}

OfflineArrivals Arrivals(double amount, double room, double counter, double threshold, float speed, int n) {
    OfflineArrivals a;
    a.amount = amount;
    a.room = room;
    a.counter = counter;
    a.threshold = threshold;
    a.speed = speed;
    a.perArrival = n;
    return a;
}

TEST(OfflineArrivals, MatchTheRuleToTheLastBit) {
    const OfflineArrivals cases[] = {
        Arrivals(4, 100, 23, 8, 2, 3),            // two crossings with room
        Arrivals(10, 10, 1000005, 20, 2, 1),      // a full house spends the counter
        Arrivals(0, 10, 43, 0, 2, 1),             // no drifters: no threshold
        Arrivals(5, 10, 1, 10, 2, 1),             // not reached
        Arrivals(5, 1e9, 2147483647, 10, 2, 21),  // the longest absence play can credit
        Arrivals(5, 12, 500, 3, 2, 1),            // a stale threshold, then room runs out
        Arrivals(5, 12.5, 500, 10, 2, 2),         // room not a whole number
        Arrivals(1, 200, 1e6, 2, 2, 1),           // a thousand arrivals
        Arrivals(3, 50, 7.5, 6, 2, 1),            // a fraction: the loop itself
        Arrivals(2.25, 1e6, 4e4, 4.5, 2, 1),      // fractions all through
        Arrivals(5, 1e6, 4e4, 10, 1.5f, 1),       // a speed with a fraction
        Arrivals(5, 1e6, 4e4, 10, 0, 1),          // speed 0: the first crossing only
        Arrivals(5, 1e6, 4e4, 10, 2, 0),          // nobody per arrival
        Arrivals(5, 1e6, 4e4, 10, 2, -3),         // fewer per arrival
    };
    for (const OfflineArrivals& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " " << c.room << " " << c.counter << " " << c.threshold << " "
                                          << c.speed << " " << c.perArrival);
        OfflineArrivals got = c;
        RunOfflineArrivals(got);
        ExpectSame(got, ByTheRule(c));
    }

    std::mt19937_64 random(20240301);
    auto below = [&](std::uint64_t n) { return static_cast<double>(random() % n); };
    for (int i = 0; i < 2000; ++i) {
        const double amount = below(5000);
        const OfflineArrivals c = Arrivals(amount, amount + below(100000), below(1ull << 34), amount * 2, 2,
                                           1 + static_cast<int>(random() % 21));
        OfflineArrivals got = c;
        RunOfflineArrivals(got);
        const OfflineArrivals want = ByTheRule(c);
        ASSERT_EQ(got.arrivals, want.arrivals) << i;
        ASSERT_EQ(got.amount, want.amount) << i;
        ASSERT_EQ(got.counter, want.counter) << i;
        ASSERT_EQ(got.threshold, want.threshold) << i;
    }
}

TEST(OfflineArrivals, CountlessCrossingsEndAtOnce) {
    // The rule's loop would never end on these (the counter does not move by a threshold).
    OfflineArrivals huge = Arrivals(5, 1e308, 1e300, 10, 2, 1);
    RunOfflineArrivals(huge);
    EXPECT_GT(huge.arrivals, 0);
    EXPECT_LE(huge.amount, 1e308);
    EXPECT_LT(huge.counter, 1e300);

    // Exact, with room for 2^40 drifters: reached without a pass each.
    OfflineArrivals many = Arrivals(0, 1099511627776.0, 4503599627370496.0, 1, 1, 1);
    RunOfflineArrivals(many);
    EXPECT_GT(many.arrivals, 90'000'000);
    EXPECT_GE(many.counter, 0);
    EXPECT_LT(many.counter, many.threshold);
}

class UnreachableSave : public ClassicScene {};

TEST_F(UnreachableSave, IsKeptAsideAndANewVillageStarts) {
    const struct {
        const char* what;
        std::function<void(SingleSave&)> change;
    } cases[] = {
        // The numbers that made every start spin: a counter no absence builds, a house no
        // expansion makes, with an older last tick.
        {"counter and room",
         [](SingleSave& s) {
             s.humComingBase = 1e-30f;
             s.humComingCount = 1e300;
             s.build0.Max = 1e308;
         }},
        {"a stock beyond play", [](SingleSave& s) { s.build3.Amount = 1e200; }},
        {"a negative head count", [](SingleSave& s) { s.hum10.Sum = -5; }},
        {"negative workers", [](SingleSave& s) { s.hum0.Build2 = -1; }},
        {"a negative level", [](SingleSave& s) { s.upgrade4.Level = -2; }},
        {"a negative counter", [](SingleSave& s) { s.humComingCount = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SingleSave::Path0());
        WriteSaveAgo(3600, c.change);
        const std::string written = engine::File::ReadAllText(SingleSave::Path());
        StartScene();
        EXPECT_TRUE(main().newGame);
        EXPECT_EQ(save().population, 5);
        EXPECT_EQ(save().humComingCount, 2.0);  // a new village's, one second in
        EXPECT_TRUE(LogHas("存档无法读取，已另存在旁边，开始新的村庄")) << LogText();
        EXPECT_FALSE(engine::File::Exists(SingleSave::Path()));
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(SingleSave::Path0()))
            if (entry.path().filename().string().starts_with("Save1.damaged-")) {
                ++aside;
                EXPECT_EQ(engine::File::ReadAllText(entry.path()), written);
            }
        EXPECT_EQ(aside, 1);
        // The new village plays and saves.
        main().TimerDay();
        ASSERT_TRUE(engine::File::Exists(SingleSave::Path()));
        EXPECT_EQ(SingleSave::Problem(*SingleSave::Instance), "");
        LeaveScene();
        ResetClassicStatics();
    }
}

TEST_F(UnreachableSave, AVillageAtTheEdgeOfPlayStillLoads) {
    // Large but reachable: stocks of a long game, stocks below zero, a long-kept counter.
    WriteSaveAgo(3600, [](SingleSave& s) {
        s.build3.Amount = 2e9;
        s.build3.OverAmount = 5e12;
        s.build2.Amount = -300.5;
        s.humComingCount = 1e9;
        s.humComingCountMax = 0;
        s.build0.Amount = 0;
    });
    StartScene();
    EXPECT_FALSE(main().newGame);
    EXPECT_EQ(LogText().find("存档无法读取"), std::string::npos) << LogText();
}

}  // namespace
}  // namespace classic_test
