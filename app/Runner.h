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
//   signal handler: it only sets a flag; the loop asks the game to quit within one frame.
// - Run() returns once the game has quit and its quit steps have finished, after marking the
//   store ended so that open pages show it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/ui/UiPublisher.h"

namespace engine {
class Engine;
}

namespace tindrel::app {

struct RunnerConfig {
    double activeFps = 30;
    double idleFps = 10;
    double activeSeconds = 2;
};

class Runner {
public:
    Runner(engine::Engine& engine, engine::ui::UiPublisher& publisher, RunnerConfig config = {});

    void Submit(engine::ui::UiInput input);
    // The page's screen in CSS pixels; the engine's Screen takes it before the next frame.
    void SetScreen(int width, int height);
    void RequestQuit() { quitRequested_.store(true); }
    void Run();

private:
    engine::Engine& engine_;
    engine::ui::UiPublisher& publisher_;
    RunnerConfig config_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<engine::ui::UiInput> inputs_;
    int screenWidth_ = 0, screenHeight_ = 0;  // 0: nothing new
    std::atomic<bool> quitRequested_{false};
};

}  // namespace tindrel::app
