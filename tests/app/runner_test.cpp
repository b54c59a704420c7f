// The real-time runner on the demo scene: input from another thread is applied on the main
// thread, and so does the page's screen size; the tree follows, and a quit request ends the run with the store marked ended.
#include <gtest/gtest.h>

#include <thread>

#include "app/Components.h"
#include "app/Runner.h"
#include "engine/testing/EngineHarness.h"

using namespace tindrel::app;
using namespace engine::ui;

namespace {

// Waits (boundedly) for a published node that satisfies `pred`; returns it.
template <class Pred>
std::optional<UiNode> WaitFor(UiTreeStore& store, Pred pred) {
    std::uint64_t seen = 0;
    for (int i = 0; i < 200; ++i) {
        UiDiff d = store.WaitDiffSince(seen, std::chrono::milliseconds(50));
        seen = d.revision;
        UiDiff all = store.DiffSince(0);
        for (const auto& n : all.nodes)
            if (pred(n)) return n;
    }
    return std::nullopt;
}

TEST(Runner, AppliesPageInputBetweenFramesAndEndsOnQuit) {
    RegisterAllComponents();
    engine::testing::EngineHarness harness;
    ASSERT_TRUE(harness.LoadScene("UiDemo"));
    UiPublisher publisher;
    Runner runner(harness.engine(), publisher, RunnerConfig{60, 30, 1});
    auto store = publisher.store();

    std::optional<UiNode> status;
    float canvasHeight = 0;
    std::thread page([&] {
        auto button = WaitFor(*store, [](const UiNode& n) { return n.name == "TapButton"; });
        // A phone's screen makes the canvas taller before the next frame.
        runner.SetScreen(390, 844);
        for (int i = 0; i < 200 && store->DiffSince(0).canvasHeight != 2337; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        canvasHeight = store->DiffSince(0).canvasHeight;
        if (button) {
            UiInput click;
            click.id = button->id;
            runner.Submit(click);
            runner.Submit(click);
            status = WaitFor(*store, [](const UiNode& n) { return n.name == "Status" && n.text == "已点击 2 次"; });
        }
        runner.RequestQuit();
    });
    runner.Run();
    page.join();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(canvasHeight, 2337);
    EXPECT_TRUE(store->Ended());
    EXPECT_TRUE(harness.engine().hasQuit());
}

}  // namespace
