#include "engine/MainThreadQueue.h"

#include "engine/Debug.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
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

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

}  // namespace engine
