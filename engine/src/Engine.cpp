/*
 * Runs the one live engine of the process and the fixed phase order of its frames. Frame advances
 * an integer nanosecond clock, then goes through start steps, fixed steps, updates, delayed calls,
 * queued completions, timers, destruction, a scene change and at last the quit steps. The phases
 * share the lists in Impl: Awaken fills them, RunStartPass and the update loops read them, and
 * Compact drops dead entries before object memory is freed. Behaviour callbacks go through
 * Guarded, so one that throws does not stop the phase. Other threads reach the engine through
 * PostToMainThread, whose queue pointer has its own mutex.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "EngineImpl.h"
#include "PrefsStore.h"
#include "engine/Time.h"

namespace engine {

namespace {

Engine* g_current = nullptr;
std::mutex g_queueMutex;
// Weak, so that this global does not keep a queue alive after its engine. The mutex guards this
// pointer alone; g_current is read without a lock.
std::weak_ptr<MainThreadQueue> g_queue;

}  // namespace

// Throws std::logic_error through Engine::Current when no engine runs; callers that must tolerate
// that use TryCurrentImpl and test for null.
Engine::Impl& CurrentImpl() { return Engine::Current().impl(); }
Engine::Impl* TryCurrentImpl() { return g_current ? &g_current->impl() : nullptr; }

Engine::Impl::Impl() = default;
Engine::Impl::~Impl() = default;

Engine::Engine(EngineOptions options) : impl_(std::make_unique<Impl>()) {
    // Thrown before g_current is touched, so the running engine stays the current one.
    if (g_current) throw std::logic_error("Another engine is still running in this process");
    NoteSceneChange();  // a new engine shows a new scene
    impl_->options = std::move(options);
    impl_->clock = impl_->options.clock ? impl_->options.clock : std::make_shared<SystemClock>();
    impl_->random = impl_->options.random ? impl_->options.random : std::make_shared<SystemRandom>();
    impl_->dataPath = impl_->options.persistentDataPath;
    // An empty scene stands in until one is loaded, because scene() dereferences the pointer
    // without a test.
    impl_->scene = std::make_unique<Scene>("");
    g_current = this;
    std::lock_guard lock(g_queueMutex);
    g_queue = impl_->queue;
}

Engine::~Engine() {
    // The destruction steps run first, while g_current is still set, because an OnDestroy may call
    // Engine::Current or the static facades.
    impl_->DestroySceneObjects(*impl_->scene);
    // Nothing resumes a delayed coroutine now: what nobody else holds goes.
    for (const Impl::Timer& t : std::exchange(impl_->timers, {}))
        if (t.drop) t.drop(t.handle.address());
    // The same for coroutines waiting on a worker (past the quit grace): the worker's answer,
    // when it comes, finds the queue closed.
    impl_->queue->Close();
    {
        // From here on PostToMainThread finds no queue and drops the work. A thread that locked
        // the pointer earlier still holds a shared reference to the closed queue.
        std::lock_guard lock(g_queueMutex);
        g_queue.reset();
    }
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// Work posted while no engine exists is dropped without an error. The lock covers just the copy of
// the pointer, so Post runs outside g_queueMutex.
void Engine::PostToMainThread(std::function<void()> work) {
    std::shared_ptr<MainThreadQueue> queue;
    {
        std::lock_guard lock(g_queueMutex);
        queue = g_queue.lock();
    }
    if (queue) queue->Post(std::move(work));
}

std::shared_ptr<MainThreadQueue> Engine::mainThreadQueue() const { return impl_->queue; }
Scene& Engine::scene() { return *impl_->scene; }
Clock& Engine::clock() { return *impl_->clock; }
Random& Engine::random() { return *impl_->random; }
const std::filesystem::path& Engine::assetsRoot() const { return impl_->options.assetsRoot; }
std::uint64_t Engine::frameCount() const { return impl_->frameCount; }
int Engine::fixedStepsLastFrame() const { return impl_->fixedStepsLastFrame; }
bool Engine::hasQuit() const { return impl_->quitStepsDone; }

// Stays false until the quit steps have run. Then it turns true once no timer, queued completion
// or background job is left, or when the grace time has passed, whichever comes first. A grace of
// 2.5 seconds becomes 2,500,000,000 ns, measured on the frame clock from quitDoneNs, so Frame must
// still be called for it to run out.
bool Engine::finished() const {
    const Impl& i = *impl_;
    if (!i.quitStepsDone) return false;
    const bool idle = i.timers.empty() && i.queue->empty() && i.queue->backgroundJobs() == 0;
    const auto grace = static_cast<std::int64_t>(std::llround(double(i.options.quitGraceSeconds) * 1e9));
    return idle || i.timeNs - i.quitDoneNs >= grace;
}

bool Engine::LoadSceneNow(const std::string& name) {
    // Inside a frame the phases hold raw pointers and indexes into the behaviour list, which a
    // scene swap would pull away.
    if (impl_->inFrame) throw std::logic_error("LoadSceneNow inside a frame; use SceneManager::LoadScene");
    return impl_->LoadSceneNow(name);
}

void Engine::Frame(float dt) {
    Impl& i = *impl_;
    if (i.inFrame) throw std::logic_error("Engine::Frame is not re-entrant");
    i.inFrame = true;
    // Resets the flag on every way out, an exception included; otherwise later calls of Frame
    // would be refused as re-entrant.
    struct Leave {
        Impl& i;
        ~Leave() { i.inFrame = false; }
    } leave{i};

    // 1. Time. Negative or not-a-number frame times count as zero.
    const double dtSeconds = std::isfinite(dt) && dt > 0 ? double(dt) : 0.0;
    std::int64_t dtNs = static_cast<std::int64_t>(std::llround(dtSeconds * 1e9));
    // A long frame is cut: dt = 0.5 gives 500,000,000 ns, which becomes 333,333,333 ns. The clock
    // then lags behind real time, and the number of fixed steps in one frame stays bounded.
    if (dtNs > kMaxDeltaNs) {
        dtNs = kMaxDeltaNs;
        i.deltaTime = Time::maximumDeltaTime();
    } else {
        i.deltaTime = static_cast<float>(dtSeconds);
    }
    i.timeNs += dtNs;
    ++i.frameCount;
    i.fixedStepsLastFrame = 0;

    if (!i.quitStepsDone) {
        // 2-4. First-frame steps and fixed steps.
        i.RunStartPass();
        i.inFixedStep = true;
        // Catches up in whole steps and carries the rest over. With fixedNs at 0 and timeNs at 50
        // ms it runs steps for 20 ms and 40 ms, and the open 10 ms count towards the next frame. A
        // short frame may run no step at all.
        while (i.fixedNs + kFixedStepNs <= i.timeNs) {
            i.fixedNs += kFixedStepNs;
            ++i.fixedStepsLastFrame;
            const std::size_t n = i.behaviours.size();
            for (std::size_t k = 0; k < n; ++k) {
                Behaviour* b = i.behaviours[k];
                if (b->started() && !b->destroyPending() && b->gameObject().activeInHierarchy())
                    Guarded("FixedUpdate", b, [b] { b->FixedUpdate(); });
            }
        }
        // Time::deltaTime reads this flag, so it must be down again before Start and Update run.
        i.inFixedStep = false;
        i.RunStartPass();

        // 5-6. Updates and late updates.
        std::size_t n = i.behaviours.size();
        // The count is taken beforehand and access is by index because an Update may append
        // behaviours: the vector can reallocate, and the newcomers are not visited in this pass.
        for (std::size_t k = 0; k < n; ++k) {
            Behaviour* b = i.behaviours[k];
            if (b->started() && !b->destroyPending() && b->gameObject().activeInHierarchy())
                Guarded("Update", b, [b] { b->Update(); });
        }
        n = i.behaviours.size();
        for (std::size_t k = 0; k < n; ++k) {
            Behaviour* b = i.behaviours[k];
            if (b->started() && !b->destroyPending() && b->gameObject().activeInHierarchy())
                Guarded("LateUpdate", b, [b] { b->LateUpdate(); });
        }

        // 7. Delayed calls.
        i.RunDelayedCalls();
    } else {
        // Keeps the fixed clock level with the frame clock after quitting, so no backlog of steps
        // builds up.
        i.fixedNs = i.timeNs;
    }

    // 8. Completions.
    i.queue->RunPending();
    // Timers and queued completions keep running after the quit steps, which lets waiting
    // coroutines end while finished() still reports false.
    i.RunTimers();

    // 9. Deferred destruction.
    i.ProcessDestruction();

    // 10. Scene change.
    if (i.pendingScene && !i.quitStepsDone) {
        // The request is taken out before the load, so that clearing it cannot wipe a new request
        // made by the creation steps of the loading scene.
        std::string name = std::move(*i.pendingScene);
        i.pendingScene.reset();
        i.LoadSceneNow(name);
    }

    // 11. Quit steps.
    if (i.quitRequested && !i.quitStepsDone) i.RunQuitSteps();
}

// Does nothing for a behaviour past the Created stage. The stage and both lists are set before
// Awake is called, so a nested call for the same behaviour returns at once, and behaviours created
// inside Awake line up behind this one.
void Engine::Impl::Awaken(Behaviour* b) {
    if (!EngineAccess::IsCreated(*b)) return;
    EngineAccess::SetAwoken(*b);
    behaviours.push_back(b);
    startQueue.push_back(b);
    EngineAccess::StartQueued(*b) = true;
    Guarded("Awake", b, [b] { b->Awake(); });
}

void Engine::Impl::RunStartPass() {
    // Behaviours created during a Start() are appended and start in this same pass.
    std::vector<Behaviour*> waiting;
    // Access by index and a fresh size on each turn, since Start may append to the queue.
    for (std::size_t k = 0; k < startQueue.size(); ++k) {
        Behaviour* b = startQueue[k];
        if (b->destroyPending()) continue;
        if (!b->gameObject().activeInHierarchy()) {
            // Inactive behaviours stay queued in their old order and are tried again in the next
            // pass; those marked for destruction drop out without a Start.
            waiting.push_back(b);
            continue;
        }
        EngineAccess::SetStarted(*b);
        EngineAccess::StartQueued(*b) = false;
        Guarded("Start", b, [b] { b->Start(); });
    }
    startQueue = std::move(waiting);
}

// Collects the behaviours first and awakens them afterwards. Inactive objects are left out
// together with everything below them. Each behaviour is tested again just before its turn,
// because an earlier Awake may have destroyed, deactivated or awakened it.
void Engine::Impl::RunAwakePass(GameObject* root) {
    // Tree order, from a snapshot: creation steps may change the tree.
    std::vector<Ref<Behaviour>> pending;
    std::vector<GameObject*> stack{root};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        order.push_back(o);
        auto& kids = EngineAccess::Children(*o);
        // Pushed in reverse so that the first child is popped first. For a root with children A
        // and B, where A holds C, the order is root, A, C, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order)
        for (auto& c : EngineAccess::Components(*o))
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->awakened()) pending.emplace_back(b);
    for (auto& ref : pending) {
        Behaviour* b = ref.get();
        if (b && !b->awakened() && b->gameObject().activeInHierarchy()) Awaken(b);
    }
}

void Engine::Impl::RunDelayedCalls() {
    // One due call at a time, taken out of the list just before it runs: a call may cancel (or
    // destroy the target of) another call due in this same phase. Calls scheduled while the
    // phase runs wait for the next frame, even with no delay.
    const std::uint64_t seqLimit = invokeSeq;
    for (;;) {
        auto next = invokes.end();
        for (auto it = invokes.begin(); it != invokes.end(); ++it) {
            if (it->dueNs > timeNs || it->seq >= seqLimit) continue;
            // Earliest due time first, then the lower sequence number, so calls due at the same
            // moment run in the order they were scheduled.
            if (next == invokes.end() || it->dueNs < next->dueNs || (it->dueNs == next->dueNs && it->seq < next->seq))
                next = it;
        }
        if (next == invokes.end()) return;
        InvokeEntry e = std::move(*next);
        invokes.erase(next);
        Behaviour* b = e.target.get();
        if (!b || b->destroyPending()) continue;
        std::function<void()> method;
        // The name is looked up at call time. With several entries of one name the last one wins,
        // and a name that is not found is skipped. The function is copied, so the call does not
        // depend on the entry staying in the list.
        for (const auto& [name, fn] : EngineAccess::Invokables(*b))
            if (name == e.method) method = fn;
        if (method) Guarded(e.method.c_str(), b, method);
    }
}

// Splits the list and stores the remainder before the first resume, because a resumed coroutine
// may call ScheduleResume and append to timers. Such a new timer waits for the next frame, even
// with no delay.
void Engine::Impl::RunTimers() {
    std::vector<Timer> due;
    std::vector<Timer> later;
    for (auto& t : timers) (t.dueNs <= timeNs ? due : later).push_back(t);
    timers = std::move(later);
    std::sort(due.begin(), due.end(),
              [](const auto& a, const auto& b) { return a.dueNs != b.dueNs ? a.dueNs < b.dueNs : a.seq < b.seq; });
    for (auto& t : due) t.handle.resume();
}

namespace {

// Depth-first order, parents before children. Unlike the walk in RunAwakePass it includes inactive
// objects, which must be destroyed too.
std::vector<GameObject*> TreeOrder(GameObject* root) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        auto& kids = EngineAccess::Children(*o);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
    return order;
}

// Destruction steps of a tree, parent first. They may change the tree: the walk is a snapshot.
void RunDestroySteps(GameObject* root) {
    // Marked first, so that a Destroy call from an OnDestroy on a part of this tree is ignored and
    // not queued again.
    EngineAccess::MarkDestroyTree(*root);
    std::vector<Ref<Behaviour>> list;
    for (GameObject* o : TreeOrder(root))
        for (auto& c : EngineAccess::Components(*o))
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awakened()) list.emplace_back(b);
    for (auto& ref : list)
        if (Behaviour* b = ref.get()) Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
}

// Clears the life tokens of a tree (objects made by its destruction steps included).
void MarkTreeDead(GameObject* root) {
    for (GameObject* o : TreeOrder(root)) {
        for (auto& c : EngineAccess::Components(*o)) EngineAccess::MarkDead(*c);
        EngineAccess::MarkDead(*o);
    }
}

}  // namespace

void Engine::Impl::DestroyTree(GameObject* object) {
    RunDestroySteps(object);
    if (!object->alive()) return;
    MarkTreeDead(object);
    Compact();  // before the memory goes: the lists are read through the pointers
    GameObject* parent = object->parent();
    auto& list = parent ? EngineAccess::Children(*parent) : EngineAccess::Roots(object->scene());
    // Erasing the owning pointer frees the object with its components and its whole subtree; the
    // pointer must not be used afterwards.
    std::erase_if(list, [object](const auto& p) { return p.get() == object; });
}

void Engine::Impl::ProcessDestruction() {
    // Destruction steps may destroy more; they are carried out in the same phase.
    for (int round = 0; round < 64 && (!destroyObjects.empty() || !destroyComponents.empty()); ++round) {
        auto components = std::exchange(destroyComponents, {});
        auto objects = std::exchange(destroyObjects, {});
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awakened())
                Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
            // OnDestroy is foreign code, so the reference is checked again before the component is
            // touched.
            if (!ref.get()) continue;
            EngineAccess::MarkDead(*c);
            Compact();
            EngineAccess::ComponentsChanged(c->gameObject());
            std::erase_if(EngineAccess::Components(c->gameObject()), [c](const auto& p) { return p.get() == c; });
        }
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) DestroyTree(o);
    }
}

// All destruction steps run before anything is freed, so an OnDestroy can still reach other
// objects of the scene. The root list is read again for MarkTreeDead, which also covers roots that
// those steps created.
void Engine::Impl::DestroySceneObjects(Scene& s) {
    auto& roots = EngineAccess::Roots(s);
    std::vector<Ref<GameObject>> snapshot;
    for (auto& r : roots) snapshot.emplace_back(r.get());
    for (auto& ref : snapshot)
        if (GameObject* o = ref.get()) RunDestroySteps(o);
    for (auto& r : roots) MarkTreeDead(r.get());
    Compact();
    roots.clear();
}

// Relies on MarkDead having run while the memory is still there: alive() is read through raw
// pointers. Call it after marking and before erasing the owner.
void Engine::Impl::Compact() {
    std::erase_if(behaviours, [](Behaviour* b) { return !b->alive(); });
    std::erase_if(startQueue, [](Behaviour* b) { return !b->alive(); });
    std::erase_if(invokes, [](const InvokeEntry& e) { return !e.target; });
}

void Engine::Impl::RunQuitSteps() {
    // Set before the callbacks, together with the start of the grace time.
    quitStepsDone = true;
    quitDoneNs = timeNs;
    const auto snapshot = behaviours;
    std::vector<Ref<Behaviour>> live(snapshot.begin(), snapshot.end());
    for (auto& ref : live)
        if (Behaviour* b = ref.get()) Guarded("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    // Works on a copy, so a hook may add or remove hooks. One removed by an earlier hook still
    // runs, and one added now does not.
    const auto hooks = quitHooks;
    for (const auto& [id, hook] : hooks) Guarded("quit hook", nullptr, hook);
}

namespace detail {

// A delay that is negative, zero or not finite makes the timer due at the current frame time. With
// timeNs at 1,000,000,000 a delay of 0.25 gives 1,250,000,000. The drop function is kept for the
// engine's destructor, which calls it for coroutines that were never resumed.
void ScheduleResume(float delaySeconds, std::coroutine_handle<> handle, Drop drop) {
    Engine::Impl& impl = CurrentImpl();
    const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
    impl.timers.push_back(
        {impl.timeNs + static_cast<std::int64_t>(std::llround(delay * 1e9)), impl.timerSeq++, handle, drop});
}

std::shared_ptr<MainThreadQueue> CurrentMainThreadQueue() { return Engine::Current().mainThreadQueue(); }

}  // namespace detail

}  // namespace engine
