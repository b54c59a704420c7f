#include "app/Runner.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Screen.h"

namespace tindrel::app {

using Clock = std::chrono::steady_clock;

Runner::Runner(engine::Engine& engine, engine::ui::UiPublisher& publisher, RunnerConfig config)
    : engine_(engine), publisher_(publisher), config_(config) {}

void Runner::Submit(engine::ui::UiInput input) {
    {
        std::lock_guard lock(mutex_);
        inputs_.push_back(std::move(input));
    }
    wake_.notify_one();
}

void Runner::SetScreen(int width, int height) {
    {
        std::lock_guard lock(mutex_);
        screenWidth_ = width;
        screenHeight_ = height;
    }
    wake_.notify_one();
}

void Runner::Run() {
    auto last = Clock::now();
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
        // Wake at least every 100 ms so a quit request from a signal is noticed soon.
        auto due = last + std::chrono::duration_cast<Clock::duration>(period);
        std::vector<engine::ui::UiInput> inputs;
        int screenWidth = 0, screenHeight = 0;
        {
            std::unique_lock lock(mutex_);
            while (inputs_.empty() && screenWidth_ == 0 && Clock::now() < due && !quitRequested_.load())
                wake_.wait_until(lock, std::min(due, Clock::now() + std::chrono::milliseconds(100)));
            inputs.swap(inputs_);
            std::swap(screenWidth, screenWidth_);
            std::swap(screenHeight, screenHeight_);
        }
        if (screenWidth > 0) engine::Screen::SetSize(screenWidth, screenHeight);
        if (quitRequested_.load() && !quitAsked) continue;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!inputs.empty()) lastInput = now;
        for (const auto& input : inputs) {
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
