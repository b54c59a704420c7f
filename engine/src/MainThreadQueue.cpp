/*
 * Collects callables under a mutex and runs them in batches on the thread that calls RunPending,
 * with parked coroutine handles kept beside them by ticket until a posted resume takes them out.
 * One mutex guards both containers, the ticket counter and the closed flag. It is released before
 * a callable, coroutine or drop function runs, so those may call back into the queue.
 */
#include "engine/MainThreadQueue.h"

#include "engine/Debug.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (closed_) return;  // work goes unrun, as it would in a queue nobody runs
    items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    // Work posted by a running item lands in the emptied items_ and waits for the next call, so a
    // callable that reposts itself cannot hold this loop.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException("Main-thread work", e);
        } catch (...) {
            Debug::LogError("Main-thread work: unknown exception");
        }
    }
    return batch.size();
}

std::uint64_t MainThreadQueue::Park(std::coroutine_handle<> handle, void (*drop)(void* frame)) {
    std::lock_guard lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    parked_.emplace(ticket, Parked{handle, drop});
    return ticket;
}

void MainThreadQueue::PostResume(std::uint64_t ticket) {
    Post([this, ticket] {
        std::coroutine_handle<> handle;
        {
            std::lock_guard lock(mutex_);
            auto it = parked_.find(ticket);
            // Unpark, Close or an earlier resume may have taken the ticket already.
            if (it == parked_.end()) return;
            handle = it->second.handle;
            parked_.erase(it);
        }
        handle.resume();
    });
}

void MainThreadQueue::Unpark(std::uint64_t ticket) {
    std::lock_guard lock(mutex_);
    parked_.erase(ticket);
}

void MainThreadQueue::Close() {
    std::vector<std::function<void()>> unrun;
    std::map<std::uint64_t, Parked> parked;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        unrun.swap(items_);
        parked.swap(parked_);
    }
    // Here on the main thread, not later on whichever worker holds the queue last.
    unrun.clear();
    for (const auto& [ticket, p] : parked)
        if (p.drop) p.drop(p.handle.address());
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

}  // namespace engine
