/*
 * Keeps the tree of objects: creating, finding, moving, activating and marking for destruction.
 * Parents own their children and a scene owns its roots through unique_ptr, so moving an object
 * means moving that pointer. Active state and destruction marks are passed down the tree and
 * stored in the objects. When an object becomes active, the waiting creation steps of its
 * behaviours run, unless a file build is under way. Destroy marks and queues, and the engine frees
 * the memory later in its destruction phase.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "EngineImpl.h"

namespace engine {

namespace {

// Empty parts are skipped, so "/A//B/" gives A and B, and "/" gives none. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Compares from the last part upwards. For "A/B" the object must be named B and its parent A. An
// anchored path also needs A to be a root; without the slash, A may sit at any depth. The parts
// must not be empty.
bool AncestorsMatch(const GameObject* o, const std::vector<std::string_view>& parts, bool anchored) {
    const GameObject* cur = o;
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!cur || cur->name() != parts[i]) return false;
        if (i > 0) cur = cur->parent();
    }
    return !anchored || cur->parent() == nullptr;
}

// Returns the first match in tree order, parents before children. An inactive object hides its
// whole subtree.
const GameObject* FindActive(const GameObject* o, const std::vector<std::string_view>& parts, bool anchored) {
    if (!o->activeInHierarchy()) return nullptr;
    if (AncestorsMatch(o, parts, anchored)) return o;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (const GameObject* hit = FindActive(o->GetChild(i), parts, anchored)) return hit;
    return nullptr;
}

// An object that has just become active runs the creation steps that waited for it, unless a
// file build is under way (that build runs them once the whole tree stands).
void RunAwakePassOnceBuilt(GameObject* object) {
    if (Engine::Impl* impl = TryCurrentImpl(); impl && impl->buildDepth == 0) impl->RunAwakePass(object);
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

// The parent's list or the scene's roots take ownership, and the returned pointer is just a view.
// A child takes over the parent's active state and destruction mark, so an object created below a
// dying parent is dying as well.
GameObject* EngineAccess::NewObject(std::string name, Scene& scene, GameObject* parent) {
    NoteSceneChange();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        raw->destroyMarked_ = parent->destroyMarked_;
        parent->children_.push_back(std::move(object));
    } else {
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

// Ends the life of the object for references to it; the memory stays until the owner erases it.
void EngineAccess::MarkDead(Object& o) {
    NoteSceneChange();
    o.MarkDestroyed();
}

// Sets marks and nothing else. The caller must put the top object in the destruction list.
void EngineAccess::MarkDestroyTree(GameObject& o) {
    NoteSceneChange();
    o.destroyMarked_ = true;
    for (auto& c : o.components_) c->destroyMarked_ = true;
    for (auto& child : o.children_) MarkDestroyTree(*child);
}

void EngineAccess::SetActiveInHierarchy(GameObject& o, bool parentActive) {
    // An object counts as active when its own switch and those of all its ancestors are on.
    // Switching a parent off therefore leaves activeSelf_ of the children alone, and switching it
    // on again restores their earlier state.
    o.activeInHierarchy_ = parentActive && o.activeSelf_;
    for (auto& child : o.children_) SetActiveInHierarchy(*child, o.activeInHierarchy_);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine::Impl& impl = CurrentImpl();
    // A child belongs to its parent's scene. A root goes to the scene under construction if there
    // is one, otherwise to the current scene.
    Scene& scene = parent ? *parent->scene_ : impl.targetScene();
    GameObject* object = EngineAccess::NewObject(std::move(name), scene, parent);
    return object;
}

// Searches the current scene, not one still under construction, and sees active objects alone. A
// leading slash ties the first part to a root. Without an engine or a name the result is null.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine::Impl* impl = TryCurrentImpl();
    if (!impl || !impl->scene) return nullptr;
    const bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    const auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (const auto& root : EngineAccess::Roots(*impl->scene))
        if (const GameObject* hit = FindActive(root.get(), parts, anchored)) return const_cast<GameObject*>(hit);
    return nullptr;
}

std::string GameObject::GetPath() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("Child index out of range on " + GetPath());
    return children_[index].get();
}

// A copy of the pointers, so the caller may change the child list while walking through it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// Goes down one level per part and, unlike Find, also sees inactive objects. At each level the
// first child of that name is taken and there is no way back: with two children named A, "A/B"
// looks in the first alone. An empty path returns the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Checked before anything moves. A loop would cut the objects off from the roots and let them
    // own each other.
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("SetParent would make " + GetPath() + " its own ancestor");
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is held here between the two lists; erasing the entry without this would destroy
    // the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    const bool wasActive = activeInHierarchy_;
    NoteSceneChange();
    parent_ = parent;
    if (parent) {
        scene_ = parent->scene_;
        parent->children_.push_back(std::move(self));
        // The mark is passed on when moving under a dying parent, because the object will be
        // destroyed along with it.
        if (parent->destroyMarked_) EngineAccess::MarkDestroyTree(*this);
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    // A root has no parent to switch it off, so its own switch decides.
    EngineAccess::SetActiveInHierarchy(*this, parent ? parent->activeInHierarchy_ : true);
    // Runs last, when the new place and active state are complete, since an Awake may look at the
    // tree.
    if (!wasActive && activeInHierarchy_) RunAwakePassOnceBuilt(this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    NoteSceneChange();
    // The object's own switch can change while an inactive parent keeps it inactive; then no
    // creation steps run until the parent is switched on.
    activeSelf_ = active;
    const bool wasActive = activeInHierarchy_;
    EngineAccess::SetActiveInHierarchy(*this, parent_ ? parent_->activeInHierarchy_ : true);
    if (!wasActive && activeInHierarchy_) RunAwakePassOnceBuilt(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move, which leaves the unique_ptr empty.
    Component* raw = component.get();
    EngineAccess::SetGameObject(*raw, this);
    if (destroyMarked_) EngineAccess::DestroyMarked(*raw) = true;
    NoteSceneChange();
    ++componentsVersion_;
    // Stored before Awaken is called, so that Awake finds its component in place on the object.
    components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    // On an inactive object the behaviour waits; the awake pass finds it when the object becomes
    // active.
    if (!behaviour || !activeInHierarchy_) return;
    Engine::Impl* impl = TryCurrentImpl();
    // During a file build Awake is held back, because the rest of the tree may not exist yet.
    if (impl && impl->buildDepth == 0) impl->Awaken(behaviour);
}

void Destroy(GameObject* object) {
    // An object already marked is skipped, so repeated calls queue it once. This also covers
    // children of a marked parent, which go with its tree.
    if (!object || object->destroyPending()) return;
    Engine::Impl* impl = TryCurrentImpl();
    if (!impl) return;
    EngineAccess::MarkDestroyTree(*object);
    // The pointer stays usable until the destruction phase, while the update loops skip the
    // object's behaviours from now on.
    impl->destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    // Components of an object marked for destruction carry the mark too, so they are not queued on
    // their own.
    if (!component || component->destroyPending()) return;
    Engine::Impl* impl = TryCurrentImpl();
    if (!impl) return;
    EngineAccess::DestroyMarked(*component) = true;
    impl->destroyComponents.emplace_back(component);
}

}  // namespace engine
