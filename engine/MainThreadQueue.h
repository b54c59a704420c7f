#pragma once
// Work posted to the engine's main thread.
//
// Rules:
// - Post() is the only thread-safe entry into the engine: any thread may call it. Posted work
//   runs on the main thread in the frame's completion phase, in the order posted. Work posted
//   while the phase runs waits for the next frame.
// - An exception from posted work ends that item only and is logged.
// - Background jobs in flight are counted so the engine can wait for them when it quits.
// - A coroutine parked for a worker is resumed by the worker's PostResume, in the frame's
//   completion phase. Close (the engine's end) lets go of every coroutine still parked, on the main
//   thread, whether its worker is done or not; what is posted later is thrown away unrun.

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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

    // Main thread: parks a suspended coroutine; drop (may be null) lets go of it if it is never
    // resumed. Returns the ticket a worker passes to PostResume.
    std::uint64_t Park(std::coroutine_handle<> handle, void (*drop)(void* frame));
    // Any thread: the parked coroutine resumes on the main thread, unless the queue closed first.
    void PostResume(std::uint64_t ticket);
    // Main thread: takes back a parked coroutine that goes on some other way.
    void Unpark(std::uint64_t ticket);
    // Main thread, once: nothing posted runs any more; parked coroutines are let go of.
    void Close();

private:
    struct Parked {
        std::coroutine_handle<> handle;
        void (*drop)(void* frame);
    };
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
    std::map<std::uint64_t, Parked> parked_;
    std::uint64_t nextTicket_ = 0;
    bool closed_ = false;
    std::atomic<int> jobs_{0};
};

}  // namespace engine
