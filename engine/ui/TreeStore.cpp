#include "engine/ui/TreeStore.h"

#include <algorithm>
#include <charconv>

namespace engine::ui {

std::uint64_t UiTreeStore::Publish(UiTree tree) {
    std::lock_guard lock(mutex_);
    const std::uint64_t next = revision_ + 1;
    ++pass_;
    bool any = tree.canvasWidth != canvas_w_ || tree.canvasHeight != canvas_h_;
    bool order_changed = tree.nodes.size() != order_.size();
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        UiNode& node = tree.nodes[i];
        auto [it, inserted] = entries_.try_emplace(node.id);
        Entry& e = it->second;
        if (inserted || !(e.node == node)) {
            e.node = std::move(node);
            e.changed = next;
            any = true;
        }
        if (!order_changed && order_[i] != it->first) order_changed = true;
        e.position = i;
        e.seen = pass_;
    }
    if (order_changed) {
        std::vector<std::uint32_t> order;
        order.reserve(tree.nodes.size());
        for (const auto& [id, e] : entries_)
            if (e.seen != pass_) removals_.push_back({id, next});
        std::erase_if(entries_, [&](const auto& kv) { return kv.second.seen != pass_; });
        order.resize(entries_.size());
        for (const auto& [id, e] : entries_) order[e.position] = id;
        order_ = std::move(order);
        any = true;
    }
    if (!any) return revision_;
    canvas_w_ = tree.canvasWidth;
    canvas_h_ = tree.canvasHeight;
    revision_ = next;
    if (removals_.size() > removal_history_) {
        std::size_t drop = removals_.size() - removal_history_;
        forgotten_before_ = removals_[drop - 1].revision;
        removals_.erase(removals_.begin(), removals_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    changed_.notify_all();
    return revision_;
}

void UiTreeStore::MarkEnded() {
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

bool UiTreeStore::Ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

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
    auto it = entries_.find(id);
    if (it == entries_.end()) return false;
    if (out) *out = it->second.node;
    return true;
}

UiDiff UiTreeStore::DiffSince(std::uint64_t revision) const {
    std::lock_guard lock(mutex_);
    return DiffLocked(revision);
}

UiDiff UiTreeStore::WaitDiffSince(std::uint64_t revision, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return revision_ != revision || ended_ || closed_; });
    return DiffLocked(revision);
}

UiDiff UiTreeStore::DiffLocked(std::uint64_t revision) const {
    UiDiff d;
    d.revision = revision_;
    d.ended = ended_;
    d.canvasWidth = canvas_w_;
    d.canvasHeight = canvas_h_;
    if (revision == revision_) return d;
    // A reader from the future (an older run of the program) or from before what we remember.
    d.full = revision == 0 || revision > revision_ || revision < forgotten_before_;
    for (std::uint32_t id : order_) {
        const Entry& e = entries_.at(id);
        if (d.full || e.changed > revision) d.nodes.push_back(e.node);
    }
    if (!d.full) {
        for (const Removal& r : removals_)
            if (r.revision > revision && !entries_.contains(r.id)) d.removed.push_back(r.id);
        std::sort(d.removed.begin(), d.removed.end());
        d.removed.erase(std::unique(d.removed.begin(), d.removed.end()), d.removed.end());
    }
    return d;
}

std::string UiDiff::ToJson() const {
    std::string out;
    out.reserve(64 + nodes.size() * 160);
    char buf[24];
    out += "{\"rev\":";
    out.append(buf, std::to_chars(buf, buf + sizeof buf, revision).ptr);
    out += full ? ",\"full\":true" : ",\"full\":false";
    out += ended ? ",\"ended\":true" : ",\"ended\":false";
    out += ",\"canvas\":[";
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
