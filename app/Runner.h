#pragma once
// The real-time runner: frames of the engine on the main thread at a modest rate, the page's
// input applied between frames, the UI tree published after every frame.
//
// Rules:
// - A frame runs every 1/activeFps s for activeSeconds after the last input, every 1/idleFps s
//   otherwise; between frames the thread sleeps. Input wakes it at once and is applied, in
//   arrival order, right before the next frame; so does a new screen size. The engine's fixed steps (0.02 s) catch up with
//   the real time that passed, so the game's clocks keep real pace at any frame rate.
// - Submit() is thread-safe (the HTTP threads call it). RequestQuit() may be called from a
//   signal handler: it sets a flag and wakes the loop, which asks the game to quit.
// - Between frames the thread sleeps until the next frame is due or something wakes it; an idle
//   game wakes only for its frames.
// - Run() returns once the game has quit and its quit steps have finished, after marking the
//   store ended so that open pages show it.

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include "engine/ui/UiPublisher.h"

namespace engine {
class Engine;
}

namespace tindrel::app {

struct RunnerConfig {
    double activeFps = 30;
    double idleFps = 5;
    double activeSeconds = 2;
};

class Runner {
public:
    Runner(engine::Engine& engine, engine::ui::UiPublisher& publisher, RunnerConfig config = {});
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void Submit(engine::ui::UiInput input);
    // The page's screen in CSS pixels; the engine's Screen takes it before the next frame.
    void SetScreen(int width, int height);
    void RequestQuit();
    void Run();

private:
    engine::Engine& engine_;
    engine::ui::UiPublisher& publisher_;
    RunnerConfig config_;
    // Waits until `due`, or until woken; false when woken.
    void SleepUntil(std::chrono::steady_clock::time_point due);
    void Wake();

    std::mutex mutex_;
    int wakeFd_ = -1;  // an eventfd: writes are async-signal-safe
    std::vector<engine::ui::UiInput> inputs_;
    int screenWidth_ = 0, screenHeight_ = 0;  // 0: nothing new
    std::atomic<bool> quitRequested_{false};
};

}  // namespace tindrel::app
