#pragma once
// Revisioned store of the published UI tree. The main thread publishes after each frame;
// HTTP threads ask for the changes since any earlier revision and may wait for the next one.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Snapshot.h"

namespace engine::ui {

struct UiDiff {
    std::uint64_t revision = 0;
    bool full = false;  // nodes holds the whole tree; the reader drops what it had
    bool ended = false;
    float canvasWidth = 0, canvasHeight = 0;
    std::vector<UiNode> nodes;           // changed or added, parents before children
    std::vector<std::uint32_t> removed;  // ids gone since the asked revision
    std::string ToJson() const;
};

class UiTreeStore {
public:
    // Removals older than this many revisions are forgotten; older readers get a full tree.
    explicit UiTreeStore(std::size_t removal_history = 4096) : removal_history_(removal_history) {}

    // Takes the new tree; returns the revision now current (unchanged when nothing differs).
    std::uint64_t Publish(UiTree tree);
    // The game has ended: readers are told so and waiting ones wake up.
    void MarkEnded();
    bool Ended() const;

    std::uint64_t Revision() const;
    UiDiff DiffSince(std::uint64_t revision) const;
    // Blocks until the revision passes `revision`, the game ends, Close() runs or the timeout ends.
    UiDiff WaitDiffSince(std::uint64_t revision, std::chrono::milliseconds timeout) const;
    // Wakes every waiting reader for good (server shutdown).
    void Close();

    // Reads one node of the current tree (for checking input against what the page saw).
    bool FindNode(std::uint32_t id, UiNode* out) const;

private:
    struct Removal {
        std::uint32_t id;
        std::uint64_t revision;
    };

    UiDiff DiffLocked(std::uint64_t revision) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    // The current tree in tree order, with the revision at which each node last changed.
    std::vector<UiNode> nodes_;
    std::vector<std::uint64_t> changedAt_;
    std::unordered_map<std::uint32_t, std::size_t> index_;  // id -> position
    std::vector<Removal> removals_;
    std::size_t removal_history_;
    std::uint64_t forgotten_before_ = 0;  // diffs since a revision below this are full
    std::uint64_t revision_ = 0;
    float canvas_w_ = 1080, canvas_h_ = 1920;
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace engine::ui
