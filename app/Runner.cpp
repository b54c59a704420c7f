/*
 * One thread runs the game loop while others leave input and screen sizes for it under mutex_.
 * Run() waits for the next frame's time or for news, takes everything left for it in one swap,
 * applies it, runs a frame and publishes the result. The eventfd ties both sides together: writers
 * store their data first and then write to it, so the loop finds the data when it wakes.
 */
#include "app/Runner.h"

#include <cstdint>
#include <exception>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Screen.h"

namespace tindrel::app {

using Clock = std::chrono::steady_clock;

Runner::Runner(engine::Engine& engine, engine::ui::UiPublisher& publisher, RunnerConfig config)
    : engine_(engine), publisher_(publisher), config_(config), wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Runner::~Runner() {
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

// An eventfd takes 8-byte writes and adds them up, so several wakes before a sleep cost one
// wake-up, and a wake that comes before the poll still ends it.
void Runner::Wake() {
    const std::uint64_t one = 1;
    if (wakeFd_ >= 0) (void)!::write(wakeFd_, &one, sizeof one);
}

void Runner::RequestQuit() {
    quitRequested_.store(true);
    Wake();
}

void Runner::SleepUntil(Clock::time_point due) {
    // Rounded up: 0.3 ms left becomes 1 ms, where rounding down would poll with 0 and spin until
    // the frame is due.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    if (left.count() <= 0) return;
    // Without an eventfd nothing can end the sleep, so it goes in steps of at most 10 ms and the
    // caller looks again after each.
    if (wakeFd_ < 0) {
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(10)));
        return;
    }
    pollfd p{wakeFd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) > 0) {
        // Reading sets the counter back to zero; otherwise the next poll would return at once.
        std::uint64_t count;
        (void)!::read(wakeFd_, &count, sizeof count);
    }
}

void Runner::Submit(engine::ui::UiInput input) {
    {
        std::lock_guard lock(mutex_);
        inputs_.push_back(std::move(input));
    }
    Wake();
}

void Runner::SetScreen(int width, int height) {
    {
        std::lock_guard lock(mutex_);
        screenWidth_ = width;
        screenHeight_ = height;
    }
    Wake();
}

void Runner::Run() {
    auto last = Clock::now();
    // An hour in the past, so that with the default settings the loop starts at the idle rate.
    auto lastInput = last - std::chrono::hours(1);
    bool quitAsked = false;
    publisher_.Publish();
    while (!engine_.finished()) {
        if (quitRequested_.load() && !quitAsked) {
            quitAsked = true;
            engine::Application::Quit();
        }
        bool active = std::chrono::duration<double>(Clock::now() - lastInput).count() < config_.activeSeconds;
        auto period = std::chrono::duration<double>(1.0 / (active ? config_.activeFps : config_.idleFps));
        // Counted from the start of the last frame, so the time that frame took is part of the
        // period: about 33 ms at 30 fps, 200 ms at 5.
        auto due = last + std::chrono::duration_cast<Clock::duration>(period);
        std::vector<engine::ui::UiInput> inputs;
        int screenWidth = 0, screenHeight = 0;
        // Looks again after every wake, since a wake may belong to news already taken. The lock is
        // released before sleeping, so Submit() never waits for a frame.
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (!inputs_.empty() || screenWidth_ != 0) break;
            }
            if (quitRequested_.load() || Clock::now() >= due) break;
            SleepUntil(due);
        }
        {
            std::lock_guard lock(mutex_);
            inputs.swap(inputs_);
            std::swap(screenWidth, screenWidth_);
            std::swap(screenHeight, screenHeight_);
        }
        if (screenWidth > 0) engine::Screen::SetSize(screenWidth, screenHeight);
        // A quit that came during the wait goes back to the top, so the game is told before
        // another frame runs.
        if (quitRequested_.load() && !quitAsked) continue;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!inputs.empty()) lastInput = now;
        for (const auto& input : inputs) {
            // Caught one by one, so a failing input does not cost the ones after it.
            try {
                publisher_.Apply(input);
            } catch (const std::exception& e) {
                engine::Debug::LogException("page input", e);
            }
        }
        engine_.Frame(dt);
        publisher_.Publish();
    }
    publisher_.store()->MarkEnded();
}

}  // namespace tindrel::app
