// Main-thread tasks: delays, background jobs, awaiting tasks, errors.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/testing/EngineHarness.h"

using namespace engine;

namespace {

// Coroutines are run by stepping a harness's frames by hand, so each wait ends in a known frame,
// and weak pointers, step lists and the log show what happened. Delays finish on the game time
// handed to the steps, while background jobs run on real threads, so tests with jobs poll in short
// real sleeps or hold the worker behind a gate. Answers from other threads and posted work wait in
// a main-thread queue until a frame runs them. The last handle to a task decides whether an unread
// error is logged, and the end of the engine decides when waiting coroutines are destroyed.
struct Trace {
    std::vector<std::string> steps;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    void Note(std::string s) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        steps.push_back(std::move(s));
    }
};

// Runs on the caller's thread up to the Delay, then continues inside whichever frame resumes it.
// The reference to the trace must stay valid until the last step, so the test declares the trace
// before the task.
Task<int> DelayThenBackground(Trace& t) {
    t.Note("begin");
    co_await Delay(0.5f);
    t.Note("after delay");
    std::thread::id worker;
    // The lambda writes into a local of the suspended coroutine. The value is read only after
    // co_await job returns, when the lambda has finished.
    auto job = RunInBackground([&worker] {
        worker = std::this_thread::get_id();
        return 41;
    });
    const int v = co_await job;
    t.Note(worker != t.mainThread ? "job ran on a worker" : "job ran on main");
    t.Note("after job");
    co_return v + 1;
}

// Gives a real thread time to finish: each round steps one frame, then sleeps 1 ms if the
// condition still fails. It gives up silently after maxFrames, so callers must check the condition
// again themselves.
void StepUntil(engine::testing::EngineHarness& h, const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        h.Step(1, 0.02f);
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Tasks, CoroutineAwaitsDelayAndBackgroundJobAndResumesOnTheMainThread) {
    engine::testing::EngineHarness h;
    Trace t;
    Task<int> task = DelayThenBackground(t);
    EXPECT_EQ(t.steps, std::vector<std::string>{"begin"});  // started at once, up to its first wait
    h.Step(24, 0.02f);                                      // 0.48 s
    EXPECT_EQ(t.steps.size(), 1u);
    h.Step(1, 0.02f);  // 0.5 s
    EXPECT_EQ(t.steps.back(), "after delay");
    StepUntil(h, [&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin", "after delay", "job ran on a worker", "after job"}));
    EXPECT_TRUE(t.allOnMain);
}

Task<int> Inner(bool fail) {
    // Waiting first makes the throw happen on a later resume, not during the call that creates the
    // task.
    co_await Delay(0.1f);
    if (fail) throw std::runtime_error("inner failed");
    co_return 7;
}

Task<std::string> Outer(bool fail) {
    try {
        Task<int> inner = Inner(fail);
        // A failure stored in the inner task is thrown again at this co_await, inside the try. The
        // catch turns it into an ordinary result, so the outer task completes unfaulted.
        const int v = co_await inner;
        co_return "value " + std::to_string(v);
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
}

TEST(Tasks, AwaitingATaskGivesItsValueOrRethrows) {
    engine::testing::EngineHarness h;
    Task<std::string> ok = Outer(false);
    Task<std::string> bad = Outer(true);
    // 10 x 0.02 = 0.2 s, well past the 0.1 s delay, for both tasks.
    h.Step(10, 0.02f);
    ASSERT_TRUE(ok.IsCompleted());
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_EQ(ok.Result(), "value 7");
    EXPECT_EQ(bad.Result(), "caught inner failed");
    EXPECT_FALSE(h.log().Contains(LogLevel::Error, "inner failed"));  // it was handled
}

// The text is taken by value because it is needed after the wait, when the caller's temporary is
// gone.
Task<> FailsLater(std::string what) {
    co_await Delay(0.05f);
    throw std::runtime_error(what);
}

Task<int> JobThrows() {
    // The return type is spelled out because a body that only throws would be deduced as void.
    auto job = RunInBackground([]() -> int { throw std::runtime_error("worker failed"); });
    co_return co_await job;
}

TEST(Tasks, UnhandledErrorsGoToTheDebugLog) {
    engine::testing::EngineHarness h;
    FailsLater("forgotten task failed");  // fire and forget
    // Keeping the handle is the only difference from the call above, and it holds back the report.
    Task<> kept = FailsLater("kept but never read");
    h.Step(5, 0.02f);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "forgotten task failed"));
    EXPECT_FALSE(h.log().Contains("kept but never read"));  // its owner may still read it
    EXPECT_TRUE(kept.IsFaulted());
    // Dropping the last handle means nobody can read the error any more, so it is logged now.
    // Asking IsFaulted above did not count as reading it.
    kept = Task<>();
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "kept but never read"));

    Task<int> job = JobThrows();
    StepUntil(h, [&] { return job.IsCompleted(); });
    ASSERT_TRUE(job.IsFaulted());
    // The worker's exception passes through co_await into the task of JobThrows, and Result throws
    // it again for the owner.
    EXPECT_THROW(job.Result(), std::runtime_error);
    EXPECT_FALSE(h.log().Contains("worker failed"));  // read by its owner
}

// Coroutines take what they use as parameters: a lambda's captures die with the lambda.
Task<> Collect(Task<int> from, std::vector<int>& into) { into.push_back(co_await std::move(from)); }

Task<> SetAfter(float seconds, bool& flag) {
    co_await Delay(seconds);
    flag = true;
}

TEST(Tasks, TaskCompletionSourceCompletesFromACallback) {
    engine::testing::EngineHarness h;
    TaskCompletionSource<int> source;
    std::vector<int> got;
    // Collect runs at once and suspends on the unfinished task, so nothing has been collected yet.
    Task<> waiter = Collect(source.GetTask(), got);
    EXPECT_TRUE(got.empty());
    // The waiter resumes inside SetResult: no frame is stepped before the 5 is checked. The first
    // result wins, and a second is refused with false.
    EXPECT_TRUE(source.SetResult(5));
    EXPECT_FALSE(source.SetResult(6));
    EXPECT_EQ(got, std::vector<int>{5});
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST(Tasks, PostToMainThreadFromOtherThreadsRunsInTheFrameInOrder) {
    engine::testing::EngineHarness h;
    std::vector<int> order;
    std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> wrongThread{false};
    std::thread a([&] {
        for (int i = 0; i < 100; ++i)
            Engine::PostToMainThread([&, i] {
                if (std::this_thread::get_id() != main) wrongThread = true;
                order.push_back(i);
            });
    });
    // After the join all 100 items are queued, so a single frame must run them all, in the order
    // posted.
    a.join();
    EXPECT_TRUE(order.empty());  // nothing runs outside a frame
    h.Step(1);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    EXPECT_FALSE(wrongThread);
    // Work that throws ends that item only.
    Engine::PostToMainThread([] { throw std::runtime_error("posted failed"); });
    // Queued behind the item that throws, so it runs in the same frame only if that error is
    // caught per item.
    Engine::PostToMainThread([&] { order.push_back(100); });
    h.Step(1);
    EXPECT_EQ(order.back(), 100);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "posted failed"));
}

// The pointer is a parameter by value and therefore lives in the coroutine's frame. It expires
// exactly when that frame is destroyed, which is what the weak pointers observe.
Task<void> HoldWhileWaiting(std::shared_ptr<int> held, float seconds) {
    co_await Delay(seconds);
    *held += 1;
}

TEST(Tasks, ADelayedCoroutineNobodyHoldsLetsGoOfWhatItHoldsWhenItsEngineEnds) {
    std::weak_ptr<int> forgotten, kept;
    {
        // Declared outside the harness's scope so that the handle outlives the engine.
        std::optional<Task<void>> task;
        {
            engine::testing::EngineHarness h;
            auto a = std::make_shared<int>(0), b = std::make_shared<int>(0);
            forgotten = a;
            kept = b;
            // Moving the pointer in leaves the coroutine as its sole owner. The 100 s delay cannot
            // end within the three frames stepped below.
            HoldWhileWaiting(std::move(a), 100).Forget();
            task.emplace(HoldWhileWaiting(std::move(b), 100));
            h.Step(3);
            EXPECT_FALSE(forgotten.expired());
        }
        // Never resumed: the forgotten one is gone at once, the held one with its last Task.
        EXPECT_TRUE(forgotten.expired());
        EXPECT_FALSE(kept.expired());
        EXPECT_FALSE(task->IsCompleted());
    }
    EXPECT_TRUE(kept.expired());
}

// The worker answers when the test lets it.
Task<int> AskWorker(std::shared_future<void> gate, std::shared_ptr<int> held) {
    // The gate is captured by value, so the worker keeps its own copy and can go on waiting after
    // the coroutine is destroyed.
    auto job = RunInBackground([gate] {
        gate.wait();
        return 7;
    });
    const int answer = co_await job;
    co_return answer + *held;
}

// Builds a chain of two suspended coroutines, each holding its own pointer: this one waits on the
// inner task, which waits on the worker.
Task<void> AwaitWorker(std::shared_future<void> gate, std::shared_ptr<int> inner, std::shared_ptr<int> outer) {
    auto asking = AskWorker(std::move(gate), std::move(inner));
    *outer += co_await asking;
}

// Polls without a limit, so the gate must already be open or the loop never ends.
void AwaitWorkerDone(MainThreadQueue& queue) {
    while (queue.backgroundJobs() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Tasks, CoroutinesWaitingOnAWorkerWhenTheirEngineEndsAreLetGoOfThenAndNeverResumed) {
    struct Case {
        const char* why;
        bool answeredBeforeTheEnd;  // answered, but no frame ran the answer
    } cases[] = {{"the worker answers after the end", false}, {"the answer waits unrun at the end", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::promise<void> letAnswer;
        const std::shared_future<void> gate = letAnswer.get_future().share();
        std::weak_ptr<int> inner, outer;
        std::shared_ptr<MainThreadQueue> queue;
        {
            engine::testing::EngineHarness h;
            // The shared pointer keeps the queue alive past the engine, so it can still be
            // inspected after the harness is gone.
            queue = Engine::Current().mainThreadQueue();
            auto a = std::make_shared<int>(0), b = std::make_shared<int>(0);
            inner = a;
            outer = b;
            AwaitWorker(gate, std::move(a), std::move(b)).Forget();
            h.Step(3);
            if (c.answeredBeforeTheEnd) {
                letAnswer.set_value();
                AwaitWorkerDone(*queue);
                // No frame is stepped after the worker finishes, so its answer is still queued
                // when the engine ends.
                EXPECT_FALSE(queue->empty());
            }
            EXPECT_FALSE(inner.expired());
            EXPECT_FALSE(outer.expired());
        }
        // Both frames are gone with the engine, on this thread; nothing resumed them.
        EXPECT_TRUE(inner.expired());
        EXPECT_TRUE(outer.expired());
        // A promise can be set only once, so the gate is opened here only if it was not opened
        // above.
        if (!c.answeredBeforeTheEnd) letAnswer.set_value();
        AwaitWorkerDone(*queue);
        EXPECT_TRUE(queue->empty());  // the late answer is not kept for anyone
    }
}

Task<void> AwaitSource(Task<int> from, std::shared_ptr<int> held) { *held += co_await from; }

TEST(Tasks, AnAbandonedCompletionSourceLetsGoOfTheCoroutineAwaitingIt) {
    engine::testing::EngineHarness h;
    TaskCompletionSource<int> source;
    auto a = std::make_shared<int>(0);
    std::weak_ptr<int> held = a;
    AwaitSource(source.GetTask(), std::move(a)).Forget();
    h.Step(2);
    EXPECT_FALSE(held.expired());
    // The waiting coroutine is destroyed during this call, with no frame needed, and a later
    // result finds no taker.
    source.Abandon();
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(source.SetResult(1));
}

TEST(Tasks, DelaysFollowGameTimeNotTheClock) {
    engine::testing::EngineHarness h;
    bool done = false;
    Task<> t = SetAfter(1.0f, done);
    h.Step(1, 10.0f);  // a long frame counts a third of a second
    EXPECT_FALSE(done);
    h.Step(2, 0.3f);  // 0.933 s
    EXPECT_FALSE(done);
    // 0.933 + 0.1 = 1.033 s, past the 1 s delay.
    h.Step(1, 0.1f);
    EXPECT_TRUE(done);
}

}  // namespace
