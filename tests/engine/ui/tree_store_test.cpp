// The revisioned store: what a reader at any earlier revision is sent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/ui/TreeStore.h"

using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Publishes small hand-built trees to a UiTreeStore and checks the diff a reader gets for the
// revision it last saw. The helpers build nodes, wrap them into a tree and reduce a diff to its
// ids. Publishing changed content moves the revision on, and DiffSince answers with changes and
// removals or with the whole tree. The last tests cover waiting across threads and the JSON form.
UiNode N(std::uint32_t id, std::uint32_t parent, std::string text = "") {
    UiNode n;
    n.id = id;
    n.parent = parent;
    n.name = "n" + std::to_string(id);
    n.kind = text.empty() ? NodeKind::Rect : NodeKind::Text;
    n.hasText = !text.empty();
    n.text = std::move(text);
    return n;
}

UiTree Tree(std::vector<UiNode> nodes) {
    UiTree t;
    t.nodes = std::move(nodes);
    return t;
}

// Keeps the order of the diff, so ElementsAre on the result also checks the order in which nodes
// are sent.
std::vector<std::uint32_t> Ids(const UiDiff& d) {
    std::vector<std::uint32_t> out;
    for (const auto& n : d.nodes) out.push_back(n.id);
    return out;
}

TEST(TreeStore, FirstReaderGetsTheWholeTreeInTreeOrder) {
    UiTreeStore s;
    EXPECT_EQ(s.Publish(Tree({N(1, 0), N(2, 1, "a"), N(3, 1, "b")})), 1u);
    // Revisions start at 1, so 0 stands for a reader that has seen nothing.
    UiDiff d = s.DiffSince(0);
    EXPECT_TRUE(d.full);
    EXPECT_EQ(d.revision, 1u);
    EXPECT_THAT(Ids(d), ElementsAre(1, 2, 3));
}

TEST(TreeStore, UnchangedTreeKeepsTheRevision) {
    UiTreeStore s;
    s.Publish(Tree({N(1, 0), N(2, 1, "a")}));
    // Publish compares content: an equal tree built afresh returns the old revision, and a reader
    // at 1 has nothing to fetch.
    EXPECT_EQ(s.Publish(Tree({N(1, 0), N(2, 1, "a")})), 1u);
    UiDiff d = s.DiffSince(1);
    EXPECT_FALSE(d.full);
    EXPECT_THAT(d.nodes, IsEmpty());
}

TEST(TreeStore, DiffCarriesChangedAddedAndRemovedNodesSinceAnyRevision) {
    UiTreeStore s;
    s.Publish(Tree({N(1, 0), N(2, 1, "a"), N(3, 1, "b"), N(4, 1, "c")}));  // rev 1
    s.Publish(Tree({N(1, 0), N(2, 1, "A"), N(3, 1, "b"), N(4, 1, "c")}));  // rev 2: label of 2
    s.Publish(Tree({N(1, 0), N(2, 1, "A"), N(4, 1, "c"), N(5, 1, "d")}));  // rev 3: 3 gone, 5 new

    UiDiff from2 = s.DiffSince(2);
    EXPECT_THAT(Ids(from2), ElementsAre(5));
    EXPECT_THAT(from2.removed, ElementsAre(3));

    // Changes from several revisions are merged: node 2 changed at revision 2 and node 5 arrived
    // at 3, so a reader at 1 gets both, with node 2 in its current state.
    UiDiff from1 = s.DiffSince(1);
    EXPECT_FALSE(from1.full);
    EXPECT_THAT(Ids(from1), ElementsAre(2, 5));
    EXPECT_EQ(from1.nodes[0].text, "A");
    EXPECT_THAT(from1.removed, ElementsAre(3));
}

TEST(TreeStore, NodeGoneAndBackIsSentAsChangedNotRemoved) {
    UiTreeStore s;
    s.Publish(Tree({N(1, 0), N(2, 1, "a")}));  // 1
    s.Publish(Tree({N(1, 0)}));                // 2
    s.Publish(Tree({N(1, 0), N(2, 1, "a")}));  // 3
    // Node 2 looks the same as at revision 1, yet it is sent again, and its old removal must not
    // be listed or the reader would drop a live node.
    UiDiff from1 = s.DiffSince(1);
    EXPECT_THAT(Ids(from1), ElementsAre(2));
    EXPECT_THAT(from1.removed, IsEmpty());
    UiDiff from2 = s.DiffSince(2);
    EXPECT_THAT(Ids(from2), ElementsAre(2));
}

TEST(TreeStore, MovedNodeIsResentWithItsNewOrder) {
    UiTreeStore s;
    UiNode a = N(2, 1, "a"), b = N(3, 1, "b");
    b.order = 1;
    s.Publish(Tree({N(1, 0), a, b}));
    a.order = 1;
    b.order = 0;
    s.Publish(Tree({N(1, 0), b, a}));
    UiDiff d = s.DiffSince(1);
    // Both nodes changed only their order, and they arrive in the new tree order, 3 before 2; the
    // unchanged root is left out.
    EXPECT_THAT(Ids(d), ElementsAre(3, 2));
}

TEST(TreeStore, ReaderFromTooLongAgoOrFromAnotherRunGetsTheWholeTree) {
    UiTreeStore s(2);                                       // remembers two removals
    s.Publish(Tree({N(1, 0), N(2, 1), N(3, 1), N(4, 1)}));  // 1
    s.Publish(Tree({N(1, 0), N(3, 1), N(4, 1)}));           // 2
    s.Publish(Tree({N(1, 0), N(4, 1)}));                    // 3
    s.Publish(Tree({N(1, 0)}));                             // 4: removal of 2 forgotten
    // Removals of 3 and 4 fill the two places. A reader at 1 also needs the removal of 2, so only
    // the whole tree is correct for it, while a reader at 2 can still get a diff.
    EXPECT_TRUE(s.DiffSince(1).full);
    EXPECT_FALSE(s.DiffSince(2).full);
    EXPECT_THAT(s.DiffSince(2).removed, ElementsAre(3, 4));
    // A revision above the current 4 cannot come from this store's history, so it is answered with
    // the whole tree.
    UiDiff future = s.DiffSince(99);
    EXPECT_TRUE(future.full);
    EXPECT_THAT(Ids(future), ElementsAre(1));
}

TEST(TreeStore, WaitingReaderWakesOnPublishAndOnEnd) {
    UiTreeStore s;
    s.Publish(Tree({N(1, 0)}));
    std::thread publisher([&] { s.Publish(Tree({N(1, 0), N(2, 1, "x")})); });
    // The result is the same whether the publish lands before or during the wait; the 30 seconds
    // only bound a wait that is never woken.
    UiDiff d = s.WaitDiffSince(1, std::chrono::seconds(30));
    publisher.join();
    EXPECT_EQ(d.revision, 2u);
    std::thread ender([&] { s.MarkEnded(); });
    // No new revision is published here, so the wait has to end through MarkEnded alone.
    UiDiff e = s.WaitDiffSince(2, std::chrono::seconds(30));
    ender.join();
    EXPECT_TRUE(e.ended);
}

TEST(TreeStore, JsonIsValidForAnyTextAndCarriesWhatThePageReads) {
    UiTreeStore s;
    UiNode t = N(2, 1, "引号\"、反斜杠\\、换行\n、控制\x01、坏字节\xff\xfe结束");
    UiNode slider = N(3, 1);
    slider.kind = NodeKind::Slider;
    slider.maxValue = 10;
    slider.value = 2.5f;
    s.Publish(Tree({N(1, 0), t, slider}));
    nlohmann::json j = nlohmann::json::parse(s.DiffSince(0).ToJson());
    EXPECT_EQ(j["rev"], 1);
    EXPECT_EQ(j["full"], true);
    EXPECT_EQ(j["canvas"], nlohmann::json::parse("[1080,1920]"));
    // Each of the two invalid bytes becomes its own U+FFFD, written EF BF BD in UTF-8. Left raw,
    // they would make the parse above throw.
    EXPECT_EQ(j["nodes"][1]["t"], "引号\"、反斜杠\\、换行\n、控制\x01、坏字节\xEF\xBF\xBD\xEF\xBF\xBD结束");
    EXPECT_EQ(j["nodes"][2]["k"], "slider");
    EXPECT_EQ(j["nodes"][2]["max"], 10);
    EXPECT_EQ(j["nodes"][2]["v"], 2.5);
    // The key is left out for a node without text rather than sent empty.
    EXPECT_FALSE(j["nodes"][0].contains("t"));
}

}  // namespace
