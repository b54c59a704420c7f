/*
 * Keeps the current UI tree with a revision stamp per node and answers what changed since a given
 * revision. Publish compares the incoming tree with the stored one and stamps nodes that differ;
 * DiffLocked collects those stamped later than the reader's revision. Removed ids go to a separate
 * trimmed list, because a node that is gone has no stamp. One mutex guards the state, and waiting
 * readers sleep on changed_.
 */
#include "engine/ui/TreeStore.h"

#include <algorithm>
#include <charconv>

namespace engine::ui {

std::uint64_t UiTreeStore::Publish(UiTree tree) {
    std::lock_guard lock(mutex_);
    const std::uint64_t next = revision_ + 1;
    // A new canvas size alone is enough for a new revision; its diff then carries no nodes.
    bool any = tree.canvasWidth != canvas_w_ || tree.canvasHeight != canvas_h_;
    std::vector<UiNode>& incoming = tree.nodes;
    bool sameShape = incoming.size() == nodes_.size();
    // Equal ids at equal positions mean index_ stays valid, so the short path below need not
    // rebuild it.
    for (std::size_t i = 0; sameShape && i < incoming.size(); ++i) sameShape = incoming[i].id == nodes_[i].id;
    if (sameShape) {
        // The usual frame: the same nodes in the same places, a few of them changed.
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            if (nodes_[i] == incoming[i]) continue;
            nodes_[i] = std::move(incoming[i]);
            changedAt_[i] = next;
            any = true;
        }
    } else {
        // Nodes count as changed unless found equal below, in which case they keep their old stamp
        // even if their position moved.
        std::vector<std::uint64_t> changedAt(incoming.size(), next);
        std::vector<bool> kept(nodes_.size(), false);
        std::unordered_map<std::uint32_t, std::size_t> index;
        index.reserve(incoming.size());
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            index[incoming[i].id] = i;
            auto old = index_.find(incoming[i].id);
            if (old == index_.end()) continue;
            kept[old->second] = true;
            if (nodes_[old->second] == incoming[i]) changedAt[i] = changedAt_[old->second];
        }
        // Must run before nodes_ is replaced, since it reads the ids of the old tree.
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (!kept[i]) removals_.push_back({nodes_[i].id, next});
        nodes_ = std::move(incoming);
        changedAt_ = std::move(changedAt);
        index_ = std::move(index);
        any = true;
    }
    if (!any) return revision_;
    canvas_w_ = tree.canvasWidth;
    canvas_h_ = tree.canvasHeight;
    revision_ = next;
    if (removals_.size() > removal_history_) {
        std::size_t drop = removals_.size() - removal_history_;
        // Readers need removals later than their own revision. With a history of 2 and removals at
        // 5, 6, 6, 7, the first two go and this becomes 6: a reader at 6 still finds 7, a reader
        // at 5 gets the full tree.
        forgotten_before_ = removals_[drop - 1].revision;
        removals_.erase(removals_.begin(), removals_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    changed_.notify_all();
    return revision_;
}

// The revision does not move, so an up-to-date reader wakes to an empty diff with ended set.
void UiTreeStore::MarkEnded() {
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

bool UiTreeStore::Ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

// closed_ is not part of the diff; it makes the wait condition true from now on, so later waits
// return at once.
void UiTreeStore::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

std::uint64_t UiTreeStore::Revision() const {
    std::lock_guard lock(mutex_);
    return revision_;
}

bool UiTreeStore::FindNode(std::uint32_t id, UiNode* out) const {
    std::lock_guard lock(mutex_);
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    if (out) *out = nodes_[it->second];
    return true;
}

UiDiff UiTreeStore::DiffSince(std::uint64_t revision) const {
    std::lock_guard lock(mutex_);
    return DiffLocked(revision);
}

UiDiff UiTreeStore::WaitDiffSince(std::uint64_t revision, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Compares with != so that a reader ahead of the store is answered at once too.
    changed_.wait_for(lock, timeout, [&] { return revision_ != revision || ended_ || closed_; });
    return DiffLocked(revision);
}

UiDiff UiTreeStore::DiffLocked(std::uint64_t revision) const {
    UiDiff d;
    d.revision = revision_;
    d.ended = ended_;
    d.canvasWidth = canvas_w_;
    d.canvasHeight = canvas_h_;
    // Also covers revision 0 before anything was published: the result is empty and not marked
    // full.
    if (revision == revision_) return d;
    // A reader from the future (an older run of the program) or from before what we remember.
    d.full = revision == 0 || revision > revision_ || revision < forgotten_before_;
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (d.full || changedAt_[i] > revision) d.nodes.push_back(nodes_[i]);
    if (!d.full) {
        // An id removed at 4 and back at 6 is in index_, so a reader at 3 gets it as a node and
        // not as a removal. If it goes again at 8 it is listed twice, which the sort and unique
        // below reduce to one.
        for (const Removal& r : removals_)
            if (r.revision > revision && !index_.contains(r.id)) d.removed.push_back(r.id);
        std::sort(d.removed.begin(), d.removed.end());
        d.removed.erase(std::unique(d.removed.begin(), d.removed.end()), d.removed.end());
    }
    return d;
}

std::string UiDiff::ToJson() const {
    std::string out;
    out.reserve(64 + nodes.size() * 160);
    // The longest 64-bit number takes 20 characters, so to_chars always has room.
    char buf[24];
    out += "{\"rev\":";
    out.append(buf, std::to_chars(buf, buf + sizeof buf, revision).ptr);
    out += full ? ",\"full\":true" : ",\"full\":false";
    out += ended ? ",\"ended\":true" : ",\"ended\":false";
    out += ",\"canvas\":[";
    // The cast drops any fraction: 1080.5 is written as 1080.
    out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(canvasWidth)).ptr);
    out += ',';
    out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(canvasHeight)).ptr);
    out += "],\"nodes\":[";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i) out += ',';
        AppendNodeJson(out, nodes[i]);
    }
    out += "],\"removed\":[";
    for (std::size_t i = 0; i < removed.size(); ++i) {
        if (i) out += ',';
        out.append(buf, std::to_chars(buf, buf + sizeof buf, removed[i]).ptr);
    }
    out += "]}";
    return out;
}

}  // namespace engine::ui
