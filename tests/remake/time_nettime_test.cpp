// The network-time check: answers near and far, failures, the time-out and one check at a time;
// once against a fake, once through the real HTTP request to a local server.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "economy_messages.h"
#include "economy_world.h"
#include "foundation/Pallurmono.h"

namespace Tindrel1EX::testing {
namespace {

// Drives the network-time check of TimeSystem through GetNetTime and reads what it leaves behind:
// the static flag GameController::SaveCheck, the pending state, the last log line and the
// warnings. In the first tests the request goes to the fake in the world, which answers or fails
// when the test says so. The HTTP tests clear the source and send the real request to a DateServer
// on the loopback address. Time-outs run on the harness clock, so frames must be stepped for them
// to pass, while worker threads and sockets need real time.
constexpr const char* kBarred = "无网络或者本地时间不正确，请退出重试。";

// A failed request is expected without network: one warning naming the setting and the reason.
void ExpectOneNetTimeWarning(EconomyWorld& w, const std::string& reason) {
    // ASSERT_EQ leaves only this helper, but it must come first, because the next lines read
    // warnings[0].
    const auto warnings = w.harness.log().messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("net_time.address"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(reason), std::string::npos) << warnings[0];
    EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Error), 0u);
}

TEST(NetTime, AnswersNearAndFar) {
    // The limit is the same both ways: 599 s off still passes, 600 s off bars saving.
    struct Case {
        std::int64_t offsetSeconds;
        bool barred;
    } cases[] = {{0, false}, {599, false}, {-599, false}, {600, true}, {-600, true}, {86400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetSeconds);
        // A new world for each case, so that no flag or log line of the case before is read.
        EconomyWorld w(StillClock());
        MessageWatch box{w};
        w.time().GetNetTime();
        // One request is waiting although building the world has made a check too; that one is
        // already settled.
        ASSERT_EQ(w.net.waiting(), 1u);
        w.net.Answer(w.harness.clock().Now() + engine::TimeSpan::FromSeconds(c.offsetSeconds));
        EXPECT_EQ(GameController::SaveCheck, !c.barred);
        EXPECT_EQ(box.LastLogLine(), c.barred ? kBarred : "");
        EXPECT_FALSE(w.time().NetTimeCheckPending());
    }
}

TEST(NetTime, WholeSecondsAreCompared) {
    EconomyWorld w(StillClock());
    // The fraction goes before the subtraction: 09:00:00.999 counts as 09:00:00, which leaves 600
    // s. Cutting the difference of 599.001 s instead would give 599 and pass.
    w.harness.clock().Set(engine::DateTime(2024, 3, 1, 9, 0, 0, 999));
    w.time().GetNetTime();
    w.net.Answer(engine::DateTime(2024, 3, 1, 9, 10, 0));  // 599.001 s, but 600 whole seconds
    EXPECT_FALSE(GameController::SaveCheck);
}

TEST(NetTime, AnswerWithoutADateBarsSaving) {
    EconomyWorld w(StillClock());
    w.time().GetNetTime();
    w.net.Answer(engine::DateTime(2000, 1, 1));
    EXPECT_FALSE(GameController::SaveCheck);
}

TEST(NetTime, AFailedRequestChangesNothingAndReachesTheLog) {
    EconomyWorld w(StillClock());
    MessageWatch box{w};
    w.time().GetNetTime();
    w.net.Fail();
    w.harness.Step(1);
    EXPECT_TRUE(GameController::SaveCheck);
    EXPECT_EQ(box.LastLogLine(), "");
    // An expected failure: one warning that names the setting, no unhandled error.
    ExpectOneNetTimeWarning(w, "no network");
    EXPECT_FALSE(w.time().NetTimeCheckPending());
}

TEST(NetTime, OneCheckAtATimeAndATimeOutFailsIt) {
    EconomyWorld w(StillClock());
    w.time().GetNetTime();
    // This call must start nothing while the first request is out; otherwise 3 requests would be
    // counted and 2 would wait.
    w.time().GetNetTime();
    EXPECT_EQ(w.net.requests, 2);  // the set-up check and this one
    EXPECT_EQ(w.net.waiting(), 1u);
    EXPECT_TRUE(w.time().NetTimeCheckPending());

    // Still pending after 9.5 s and over after 10.5 s, so the time-out lies between the two.
    w.harness.StepSeconds(9.5, 0.25f);
    EXPECT_TRUE(w.time().NetTimeCheckPending());
    w.harness.StepSeconds(1, 0.25f);
    EXPECT_FALSE(w.time().NetTimeCheckPending());
    EXPECT_TRUE(GameController::SaveCheck);
    ExpectOneNetTimeWarning(w, "no answer in time");

    // The late answer is dropped, even a far one.
    w.net.Answer(engine::DateTime(2000, 1, 1));
    EXPECT_TRUE(GameController::SaveCheck);

    // A check that timed out must not block the next one, so the count goes from 2 to 3.
    w.time().GetNetTime();
    EXPECT_EQ(w.net.requests, 3);
}

TEST(NetTime, ALongGapDuringACheckStartsNoSecond) {
    EconomyWorld w(StillClock());
    w.RunTicks(1);
    w.time().GetNetTime();
    // Counted while the request is still unanswered, so a second check started by the tick after
    // the gap would show.
    const int requests = w.net.requests;
    w.harness.clock().AdvanceSeconds(20000);
    w.RunTicks(1);
    EXPECT_EQ(w.net.requests, requests);
    EXPECT_EQ(w.save().TotalOfflineTime, 630000 + 20000);  // the gap is still banked
}

TEST(NetTime, ACheckThatBarsSavingEndsTheTickBeforeTheCredit) {
    EconomyWorld w(StillClock());
    MessageWatch box{w};
    w.RunTicks(1);
    // An answer that arrives at once: the check bars saving inside the tick.
    TimeSystem::SetNetTimeSource([]() -> engine::Task<engine::DateTime> { co_return engine::DateTime(2000, 1, 1); });
    w.harness.clock().AdvanceSeconds(10000);
    // Read after the clock has jumped but before the tick, so a credit of the 10000 s would show
    // as a difference.
    const int bank = w.save().TotalOfflineTime;
    w.RunTicks(1);
    EXPECT_FALSE(GameController::SaveCheck);
    EXPECT_EQ(w.save().TotalOfflineTime, bank);
    EXPECT_EQ(box.LastLogLine(), kBarred);
}

// The site answers when the test lets it, on a worker, as the real request does.
engine::Task<engine::DateTime> SlowSite(std::shared_future<void> gate, std::shared_ptr<int> held) {
    // Only the worker blocks on the gate; the main thread goes on running frames.
    auto asking = engine::RunInBackground([gate] {
        gate.wait();
        return engine::DateTime(2024, 3, 1);
    });
    // The parameter held is a copy that lives in the coroutine frame, so the counter stays alive
    // as long as the frame does, even while it is suspended here.
    const engine::DateTime answer = co_await asking;
    *held += 1;
    co_return answer;
}

TEST(NetTime, ARequestStillOutWhenThePlayerQuitsIsLetGoOfAndItsLateAnswerIgnored) {
    std::promise<void> letAnswer;
    const std::shared_future<void> gate = letAnswer.get_future().share();
    // Watches the coroutine frame without keeping it alive.
    std::weak_ptr<int> held;
    std::shared_ptr<engine::MainThreadQueue> queue;
    {
        EconomyWorld w(StillClock());
        // Shared ownership keeps the queue usable after the world is gone, when the late answer
        // comes in.
        queue = engine::Engine::Current().mainThreadQueue();
        auto canary = std::make_shared<int>(0);
        held = canary;
        TimeSystem::SetNetTimeSource([gate, canary] { return SlowSite(gate, canary); });
        // The counter has three owners: this local, the source's capture and the coroutine frame.
        // The local lets go here and the source below, so what remains is the frame.
        canary.reset();
        w.time().GetNetTime();
        w.harness.StepSeconds(3, 0.25f);
        EXPECT_TRUE(w.time().NetTimeCheckPending());
        TimeSystem::SetNetTimeSource({});
        EXPECT_FALSE(held.expired());
    }
    // The world's end destroyed the suspended frame although its worker still waits at the gate.
    EXPECT_TRUE(held.expired());
    letAnswer.set_value();
    while (queue->backgroundJobs() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Nothing may be left that would resume the destroyed frame.
    EXPECT_TRUE(queue->empty());
}

// A local server that answers with a chosen Date header, status, or not at all.
class DateServer {
public:
    // The port is bound before the thread starts, so Address() is right as soon as the constructor
    // returns, and the loop waits until the server accepts requests.
    DateServer() {
        server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a held request counts as well.
            ++hits;
            std::unique_lock<std::mutex> lock(mutex_);
            released_.wait(lock, [this] { return !hold_; });
            res.status = status_;
            if (!date_.empty()) res.set_header("Date", date_);
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: a handler still held would keep the server's thread from ending, and
    // join() would wait for it without end.
    ~DateServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Answer(int status, std::string date) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        date_ = std::move(date);
    }
    void Hold() {
        std::lock_guard<std::mutex> lock(mutex_);
        hold_ = true;
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hold_ = false;
        }
        released_.notify_all();
    }
    // Atomic because server threads raise it while the test reads it without the mutex.
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    // Started in the constructor's body, when the members declared below exist too.
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
    int status_ = 200;
    std::string date_;
};

// Frames until the check has ended, bounded in real time.
void AwaitCheck(EconomyWorld& w) {
    // The request needs real time but the time-out counts frames. About 600 frames of 1/60 s with
    // 2 ms of sleep each give the server at least 1.2 s before the check times out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (w.time().NetTimeCheckPending() && std::chrono::steady_clock::now() < deadline) {
        w.harness.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(w.time().NetTimeCheckPending());
}

class NetTimeOverHttp : public ::testing::Test {
protected:
    // The address is shared by the whole process, so it is put back after each test.
    void SetUp() override { previous_ = foundation::Pallurmono::NetTimeAddress(); }
    void TearDown() override { foundation::Pallurmono::SetNetTimeAddress(previous_); }
    std::string previous_;
};

TEST_F(NetTimeOverHttp, DateHeadersStatusAndMissingDate) {
    // The fake clock stands at 2024-03-01 09:00:00 local time, UTC+8.
    struct Case {
        const char* why;
        int status;
        // GMT is 8 hours behind the fake clock: 01:09:59 GMT is 09:09:59 local, 599 s after
        // 09:00:00.
        const char* date;
        bool barred;
        // A failed request warns and bars nothing. A 200 without a readable date is no failure: it
        // counts as an answer and bars saving.
        bool failed;
    } cases[] = {
        {"599 s ahead", 200, "Fri, 01 Mar 2024 01:09:59 GMT", false, false},
        {"600 s ahead", 200, "Fri, 01 Mar 2024 01:10:00 GMT", true, false},
        {"599 s behind", 200, "Fri, 01 Mar 2024 00:50:01 GMT", false, false},
        {"no Date header", 200, "", true, false},
        {"unreadable Date", 200, "yesterday", true, false},
        {"not found", 404, "Fri, 01 Mar 2024 01:00:00 GMT", false, true},
    };
    DateServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        server.Answer(c.status, c.date);
        foundation::Pallurmono::SetNetTimeAddress(server.Address());
        EconomyWorld w(StillClock());
        // Set after the world is built, since the world brings its own fake source.
        TimeSystem::SetNetTimeSource({});  // the real request
        MessageWatch box{w};
        w.time().GetNetTime();
        AwaitCheck(w);
        EXPECT_EQ(GameController::SaveCheck, !c.barred);
        EXPECT_EQ(box.LastLogLine(), c.barred ? kBarred : "");
        EXPECT_EQ(w.harness.log().Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(w.harness.log().Contains(engine::LogLevel::Warning, "net_time.address"), c.failed);
    }
}

TEST_F(NetTimeOverHttp, AServerThatHangsIsTimedOutAndOnlyAskedOnce) {
    DateServer server;
    server.Hold();
    foundation::Pallurmono::SetNetTimeAddress(server.Address());
    EconomyWorld w(StillClock());
    TimeSystem::SetNetTimeSource({});
    const int before = server.hits;
    w.time().GetNetTime();
    w.time().GetNetTime();
    w.harness.StepSeconds(11, 0.25f);
    EXPECT_FALSE(w.time().NetTimeCheckPending());
    EXPECT_TRUE(GameController::SaveCheck);
    // At most one, not exactly one: the 11 s of frames pass quickly in real time, perhaps before
    // the request reaches the server.
    EXPECT_LE(server.hits - before, 1);
    // The world is declared after the server and destroyed before it, so the held request is freed
    // here and not left to the server's destructor.
    server.Release();
}

}  // namespace
}  // namespace Tindrel1EX::testing
