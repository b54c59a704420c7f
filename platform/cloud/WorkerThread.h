#pragma once
// One thread of a store's own that works through its requests in the order they were made, on a
// resource it opens itself (a database, an HTTP connection), and answers on the engine's main
// thread.
//
// Rules:
// - `open` runs first, on the worker; the resource it returns serves every job.
// - Run(work): `work` runs on the worker; its result or exception completes the returned task on
//   the main thread, in a frame's completion phase. Each job counts as a background job of the
//   engine, so quitting waits for it.
// - Destruction finishes the jobs already queued (their answers are posted; a finished engine
//   drops them), then stops.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/Task.h"

namespace platform::cloud {

template <class Resource>
class WorkerThread {
public:
    explicit WorkerThread(std::function<std::unique_ptr<Resource>()> open)
        : thread_([this, open = std::move(open)] { Loop(open()); }) {}

    ~WorkerThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    template <class R>
    engine::Task<R> Run(std::function<R(Resource&)> work) {
        auto queue = engine::Engine::Current().mainThreadQueue();
        auto done = std::make_shared<engine::TaskCompletionSource<R>>();
        engine::Task<R> waiting = done->GetTask();
        queue->BeginBackgroundJob();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back([queue, done, work = std::move(work)](Resource& resource) {
                try {
                    auto result = std::make_shared<R>(work(resource));
                    queue->Post([done, result] { done->SetResult(std::move(*result)); });
                } catch (...) {
                    queue->Post([done, error = std::current_exception()] { done->SetException(error); });
                }
                queue->EndBackgroundJob();
            });
        }
        wake_.notify_one();
        co_return co_await waiting;
    }

private:
    void Loop(std::unique_ptr<Resource> resource) {
        while (true) {
            std::function<void(Resource&)> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;  // stopping, and everything asked for is done
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job(*resource);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void(Resource&)>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace platform::cloud
