#pragma once
// Main-thread tasks: C++20 coroutines that resume on the engine's main thread.
//
// Rules:
// - A function returning Task<T> starts at once when called (like the managed runtime's async
//   methods) and runs until its first co_await that has to wait. Dropping the Task object does
//   not stop it: that is the fire-and-forget start.
// - co_await Delay(seconds): resumes in the completion phase of the first frame whose game time
//   (Time::time()) has reached the due time.
// - co_await RunInBackground(fn): fn runs on a worker thread; its result (or its exception) is
//   posted back and the coroutine resumes on the main thread. fn must not touch game objects.
// - co_await task: resumes when that task finishes (at once when it already has), with its value
//   or rethrowing its exception. Only one coroutine may await a given task.
// - An exception that leaves a task nobody awaits is logged as an error when the last Task
//   object for it is gone and the task has finished.
// - TaskCompletionSource<T> makes a task that a callback completes on the main thread.
// - Coroutines still waiting when their engine is destroyed are abandoned, never resumed. One
//   waiting on a Delay or on a background job (still running past the quit grace) is let go of
//   then, on the main thread, and so is the chain of coroutines awaiting it: each that nobody holds
//   a Task of is destroyed, letting go of what it holds (one held by a Task goes with the last Task
//   object). A worker that answers later finds nothing to resume.
//   Lambdas that are coroutines must not capture by reference things that die before they finish.
// - GCC 12 destroys the temporaries of a full-expression that holds a co_await twice (a double
//   free for strings, shared pointers, std::function...). Keep such temporaries out of it: make
//   the task (or awaiter) a local first, then `co_await local;`. A Task itself survives it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/Debug.h"
#include "engine/MainThreadQueue.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Lets go of a coroutine that will never be resumed (its frame's address).
using Drop = void (*)(void* frame);
// Posts a resumption of the coroutine after the delay (engine game time); an engine destroyed
// before it is due calls drop instead, when there is one. Defined in Engine.cpp.
void ScheduleResume(float delaySeconds, std::coroutine_handle<> handle, Drop drop = nullptr);
std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue();

struct PromiseBase {
    int refs = 2;  // the Task object and the running coroutine
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    void (*continuationDrop)(void* frame) = nullptr;  // lets go of the continuation; null: not ours

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    ~PromiseBase() {
        if (error && !observed) Debug::LogException("Unhandled error in a task", error);
    }
};

// Lets go of a task's coroutine that will never be resumed: its own reference goes (the last one
// destroys the frame), and so does the coroutine awaiting it, which will never be resumed either.
template <class Promise>
void DropTask(void* frame) {
    auto h = std::coroutine_handle<Promise>::from_address(frame);
    Promise& p = h.promise();
    const std::coroutine_handle<> next = std::exchange(p.continuation, {});
    const Drop nextDrop = std::exchange(p.continuationDrop, nullptr);
    if (--p.refs == 0) h.destroy();
    if (nextDrop) nextDrop(next.address());
}

// The drop of a suspended coroutine: ours are let go of, others only abandoned.
template <class Promise>
constexpr Drop DropOf() {
    if constexpr (std::is_base_of_v<PromiseBase, Promise>) {
        return &DropTask<Promise>;
    } else {
        return nullptr;
    }
}

template <class Promise>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        Promise& p = h.promise();
        p.done = true;
        std::coroutine_handle<> next = p.continuation;
        if (--p.refs == 0) {
            h.destroy();
            return std::noop_coroutine();
        }
        return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T take() {
        observed = true;
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() {}
    void take() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { release(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    // The value of a finished task (rethrows its exception); std::logic_error while it runs.
    T Result() {
        if (!IsCompleted()) throw std::logic_error("Task has not finished");
        return handle_.promise().take();
    }
    // Fire and forget, said out loud.
    void Forget() && { release(); }

    bool await_ready() const noexcept { return !handle_ || handle_.promise().done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        handle_.promise().continuationDrop = detail::DropOf<Promise>();
    }
    T await_resume() {
        if (!handle_) throw std::logic_error("Awaiting an empty task");
        return handle_.promise().take();
    }

private:
    void release() {
        if (!handle_) return;
        Handle h = std::exchange(handle_, {});
        if (--h.promise().refs == 0) h.destroy();
    }
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// co_await Delay(0.5f): wait half a second of game time.
struct Delay {
    float seconds;
    explicit Delay(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        detail::ScheduleResume(seconds, h, detail::DropOf<Promise>());
    }
    void await_resume() const noexcept {}
};

template <class Fn>
class BackgroundJob {
public:
    using R = std::invoke_result_t<Fn&>;
    explicit BackgroundJob(Fn fn) : state_(std::make_shared<State>(std::move(fn))) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        auto queue = detail::CurrentMainThreadQueue();
        queue->BeginBackgroundJob();
        // The worker never touches the frame: it hands its ticket back through the queue.
        const std::uint64_t ticket = queue->Park(h, detail::DropOf<Promise>());
        try {
            StartWorker(queue, ticket);
        } catch (...) {
            queue->Unpark(ticket);  // resumed by the exception instead
            queue->EndBackgroundJob();
            throw;
        }
    }
    R await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<R>) return std::move(*state_->value);
    }

private:
    void StartWorker(std::shared_ptr<MainThreadQueue> queue, std::uint64_t ticket) {
        std::thread([state = state_, queue, ticket] {
            try {
                if constexpr (std::is_void_v<R>) {
                    state->fn();
                } else {
                    state->value.emplace(state->fn());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            queue->PostResume(ticket);
            queue->EndBackgroundJob();
        }).detach();
    }

    struct Empty {};
    struct State {
        explicit State(Fn f) : fn(std::move(f)) {}
        Fn fn;
        std::conditional_t<std::is_void_v<R>, std::optional<Empty>, std::optional<R>> value;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_;
};

template <class Fn>
BackgroundJob<std::decay_t<Fn>> RunInBackground(Fn&& fn) {
    return BackgroundJob<std::decay_t<Fn>>(std::forward<Fn>(fn));
}

// A task completed by a callback (main thread): SetResult / SetException once; later calls are
// ignored and return false. Abandon (main thread) says it will never be completed: the coroutine
// awaiting the task is let go of like one its engine abandons, and later calls are ignored.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<State>()) { task_ = Wait(state_); }

    // The task; can be taken once.
    Task<T> GetTask() { return std::move(task_); }

    template <class U = T>
    bool SetResult(U&& v) requires(!std::is_void_v<T>) {
        if (state_->set) return false;
        state_->value.emplace(std::forward<U>(v));
        return finish();
    }
    bool SetResult() requires std::is_void_v<T> {
        if (state_->set) return false;
        return finish();
    }
    bool SetException(std::exception_ptr e) {
        if (state_->set) return false;
        state_->error = e;
        return finish();
    }
    void Abandon() {
        if (state_->set) return;
        state_->set = true;
        if (auto w = std::exchange(state_->waiter, {})) detail::DropTask<detail::TaskPromise<T>>(w.address());
    }

private:
    struct Empty {};
    struct State {
        bool set = false;
        std::conditional_t<std::is_void_v<T>, std::optional<Empty>, std::optional<T>> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
    };
    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const noexcept { return s->set; }
        void await_suspend(std::coroutine_handle<> h) noexcept { s->waiter = h; }
        T await_resume() {
            if (s->error) std::rethrow_exception(s->error);
            if constexpr (!std::is_void_v<T>) return std::move(*s->value);
        }
    };
    // The awaiter is a local: GCC 12 destroys temporaries of a co_await expression twice.
    static Task<T> Wait(std::shared_ptr<State> s) {
        Awaiter waiting{std::move(s)};
        co_return co_await waiting;
    }
    bool finish() {
        state_->set = true;
        if (auto w = std::exchange(state_->waiter, {})) w.resume();
        return true;
    }

    std::shared_ptr<State> state_;
    Task<T> task_;
};

}  // namespace engine
