#pragma once
// Work posted to the engine's main thread.
//
// Rules:
// - Post() is the only thread-safe entry into the engine: any thread may call it. Posted work
//   runs on the main thread in the frame's completion phase, in the order posted. Work posted
//   while the phase runs waits for the next frame.
// - An exception from posted work ends that item only and is logged.
// - Background jobs in flight are counted so the engine can wait for them when it quits.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before the call. Returns how many items ran.
    std::size_t RunPending();
    bool empty() const;

    void BeginBackgroundJob() { jobs_.fetch_add(1); }
    void EndBackgroundJob() { jobs_.fetch_sub(1); }
    int backgroundJobs() const { return jobs_.load(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    std::atomic<int> jobs_{0};
};

}  // namespace engine
