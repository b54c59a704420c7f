// The published tree of a scene, and the page's input coming back through it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "UiTestScene.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Snapshot.h"
#include "engine/ui/UiPublisher.h"

using namespace engine::ui;

namespace {

// A loaded scene is published as a tree of nodes, and page input is sent back through the same
// publisher, so both directions meet on the node ids. Publish returns a revision that rises only
// when something changed, and the store turns an older revision into a diff of changed and removed
// nodes. Tests therefore publish, change the scene, publish again and compare revisions, diffs and
// build counts. Separate snapshots by path show the state of single nodes without disturbing the
// revisions.
struct PublisherTest : ::testing::Test {
    uitest::UiScene s{"Controls"};
    UiPublisher publisher;

    // Snapshot of the tree by path. Parents must precede their children, or paths.at throws. It
    // builds without publishing, so tests may call it between two Publish calls and still compare
    // their revisions.
    std::map<std::string, UiNode> Nodes() {
        UiTree tree = publisher.Build();
        std::map<std::uint32_t, std::string> paths;
        std::map<std::string, UiNode> out;
        for (const UiNode& n : tree.nodes) {
            paths[n.id] = n.parent ? paths.at(n.parent) + "/" + n.name : n.name;
            out[paths[n.id]] = n;
        }
        return out;
    }
    // Throws if the path is not in the tree, as for an inactive object, so an id has to be fetched
    // while its object is shown.
    std::uint32_t Id(const std::string& path) { return Nodes().at(path).id; }
    // Fills in only the type and the target. The caller adds what the type needs: on, value or
    // text.
    UiInput Input(UiInput::Type type, const std::string& path) {
        UiInput in;
        in.type = type;
        in.id = Id(path);
        return in;
    }
};

TEST_F(PublisherTest, PublishesActiveObjectsWithTheirKindsAndStates) {
    auto n = Nodes();
    EXPECT_EQ(n.at("Canvas/Group/T0").kind, NodeKind::Toggle);
    EXPECT_TRUE(n.at("Canvas/Group/T0").isOn);
    // A toggle names its group by node id, so the value can be matched within the same tree.
    EXPECT_EQ(n.at("Canvas/Group/T0").group, n.at("Canvas/Group").id);
    EXPECT_FALSE(n.at("Canvas/Group/T0/Check").faded);
    EXPECT_TRUE(n.at("Canvas/Group/T1/Check").faded);  // the check mark of a toggle that is off
    EXPECT_EQ(n.at("Canvas/Button").kind, NodeKind::Button);
    EXPECT_EQ(n.at("Canvas/Button/Text").text, "按钮");
    EXPECT_EQ(n.at("Canvas/Slider").value, 3);
    EXPECT_EQ(n.count("Canvas/Hidden"), 0u);
    EXPECT_EQ(n.count("Canvas/Hidden/H"), 0u);
    // A password never leaves the program; the page keeps what the player typed.
    EXPECT_TRUE(n.at("Canvas/Secret").password);
    EXPECT_EQ(n.at("Canvas/Secret").text, "");
    std::string json;
    AppendNodeJson(json, n.at("Canvas/Secret"));
    // The written JSON is searched as well as the node, since the JSON could carry the password in
    // some other field.
    EXPECT_EQ(json.find("hunter2"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"t\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"fs\":30"), std::string::npos) << json;  // drawn at its own size
    EXPECT_EQ(n.at("Canvas/Input").placeholder, "名字");
}

TEST_F(PublisherTest, AHugeTextReachesThePageCutAtACharacterWhileTheControlKeepsItWhole) {
    auto& label = s.Get<Text>("Canvas/Button/Text");
    // The limit counts bytes, and each of these characters takes three in UTF-8. Cutting at the
    // limit would keep one byte of the first, so the cut moves back to kMaxPageTextBytes - 1. The
    // ellipsis is added on top of the limit, and a text of exactly the limit is left whole.
    const std::string huge = std::string(kMaxPageTextBytes - 1, 'x') + "名字";  // the cut falls inside "名"
    struct Case {
        std::string text;
        std::string page;
    } cases[] = {
        {"按钮", "按钮"},
        {std::string(kMaxPageTextBytes, 'x'), std::string(kMaxPageTextBytes, 'x')},
        {huge, std::string(kMaxPageTextBytes - 1, 'x') + "…"},
        {std::string(10 * kMaxPageTextBytes, 'y'), std::string(kMaxPageTextBytes, 'y') + "…"},
    };
    for (const Case& c : cases) {
        // Cases are named by length, because the texts themselves would flood the output.
        SCOPED_TRACE(c.text.size());
        label.SetText(c.text);
        EXPECT_EQ(Nodes().at("Canvas/Button/Text").text, c.page);
        EXPECT_EQ(label.text(), c.text);
    }
    auto& input = s.Get<InputField>("Canvas/Input");
    input.characterLimit = 0;  // no limit of its own
    input.SetText(std::string(2 * kMaxPageTextBytes, 'z'));
    // An input field's text is cut for the page by the same rule as a label's.
    EXPECT_EQ(Nodes().at("Canvas/Input").text, std::string(kMaxPageTextBytes, 'z') + "…");
}

TEST_F(PublisherTest, IdsStayWithTheirObjectsAndAChangeMakesASmallDiff) {
    std::uint64_t r1 = publisher.Publish();
    auto before = Nodes();
    // Switching T2 on makes the group switch T0 off. Each of the two toggles changes along with
    // its check mark, so four nodes differ and T1 is not among them.
    s.Get<Toggle>("Canvas/Group/T2").SetIsOn(true);
    std::uint64_t r2 = publisher.Publish();
    ASSERT_GT(r2, r1);
    UiDiff d = publisher.store()->DiffSince(r1);
    std::vector<std::string> changed;
    // Diff nodes are traced back to paths through the ids of the earlier snapshot, which works
    // only if ids survive a change.
    for (const auto& node : d.nodes)
        for (const auto& [path, old] : before)
            if (old.id == node.id) changed.push_back(path);
    EXPECT_THAT(changed, ::testing::UnorderedElementsAre("Canvas/Group/T0", "Canvas/Group/T0/Check", "Canvas/Group/T2",
                                                         "Canvas/Group/T2/Check"));
    EXPECT_EQ(publisher.Publish(), r2);  // nothing new
}

TEST_F(PublisherTest, ShownHiddenAndDestroyedObjectsComeAndGo) {
    publisher.Publish();
    std::uint64_t r1 = publisher.store()->Revision();
    s.harness.Require("Canvas/Hidden").SetActive(true);
    publisher.Publish();
    auto n = Nodes();
    ASSERT_EQ(n.count("Canvas/Hidden/H"), 1u);
    // Remembered so that it can be looked for among the removed ids and compared with the id of
    // the later namesake.
    std::uint32_t hidden = n.at("Canvas/Hidden").id;
    // Hidden, H and its check mark, and the five later siblings whose order moved up one.
    EXPECT_EQ(publisher.store()->DiffSince(r1).nodes.size(), 8u);

    std::uint64_t r2 = publisher.store()->Revision();
    engine::Destroy(&s.harness.Require("Canvas/Hidden"));
    s.harness.Step();
    publisher.Publish();
    UiDiff d = publisher.store()->DiffSince(r2);
    // Removing a parent reports its descendants too: Hidden, H and the check mark.
    EXPECT_EQ(d.removed.size(), 3u);
    EXPECT_TRUE(std::find(d.removed.begin(), d.removed.end(), hidden) != d.removed.end());

    // A new object of the same name is a new node.
    auto* again = engine::GameObject::Create("Hidden", &s.harness.Require("Canvas"));
    again->AddComponent<RectTransform>();
    // Identity belongs to the object and not to its path, so the page cannot mistake the newcomer
    // for the old node.
    EXPECT_NE(Nodes().at("Canvas/Hidden").id, hidden);
}

// A frame in which nothing on screen changed builds nothing; each kind of change is seen, and a
// value set to what it already was is no change.
TEST_F(PublisherTest, OnlyAFrameWithAChangeIsBuiltAndEveryKindOfChangeIsSeen) {
    std::uint64_t revision = publisher.Publish();
    // Taken after the first Publish, which has to build. The five calls after it must leave the
    // count alone.
    const std::uint64_t builds = publisher.builds();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(publisher.Publish(), revision);
    EXPECT_EQ(publisher.builds(), builds) << "an unchanged frame walks nothing";

    auto& text = s.Get<Text>("Canvas/Button/Text");
    auto& rect = s.Get<RectTransform>("Canvas/Button");
    auto& image = s.Get<Image>("Canvas/Button");
    // One change to make, the path to look under afterwards and a test that the node shows it. The
    // path is the one after the change, so the renamed object is sought under its new name.
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool(const UiNode&)> shows;
        std::string path;
    } changes[] = {
        {"text", [&] { text.SetText("新的"); }, [](const UiNode& n) { return n.text == "新的"; }, "Canvas/Button/Text"},
        {"text colour", [&] { text.color.r = 0.5f; }, [](const UiNode& n) { return n.textColor.r == 128; },
         "Canvas/Button/Text"},
        {"font size", [&] { text.fontSize = 48; }, [](const UiNode& n) { return n.fontSize == 48; },
         "Canvas/Button/Text"},
        {"image colour",
         [&] {
             // Colour channels are published as bytes: blue 1 becomes 255 and red 0 stays 0, just
             // as the text's red of 0.5 becomes 128.
             image.color = Color{0, 0, 1, 1};
         },
         [](const UiNode& n) { return n.image.b == 255 && n.image.r == 0; }, "Canvas/Button"},
        {"rect", [&] { rect.sizeDelta.x = 321; }, [](const UiNode& n) { return n.w == 321; }, "Canvas/Button"},
        {"interactable", [&] { s.Get<Button>("Canvas/Button").interactable = false; },
         [](const UiNode& n) { return !n.interactable; }, "Canvas/Button"},
        {"slider value", [&] { s.Get<Slider>("Canvas/Slider").SetValue(9); },
         [](const UiNode& n) { return n.value == 9; }, "Canvas/Slider"},
        {"toggle", [&] { s.Get<Toggle>("Canvas/Solo").SetIsOn(true); }, [](const UiNode& n) { return n.isOn; },
         "Canvas/Solo"},
        {"shown", [&] { s.harness.Require("Canvas/Hidden").SetActive(true); }, [](const UiNode&) { return true; },
         "Canvas/Hidden"},
        {"renamed", [&] { s.harness.Require("Canvas/Solo").SetName("Alone"); }, [](const UiNode&) { return true; },
         "Canvas/Alone"},
    };
    // The changes pile up on one scene, and each is compared with the revision left by the one
    // before, so a change that goes unnoticed cannot hide behind an earlier one.
    for (const Change& c : changes) {
        c.make();
        const std::uint64_t next = publisher.Publish();
        EXPECT_GT(next, revision) << c.what;
        auto n = Nodes();
        // Stops the test on a missing path, since the lookup in the next line would throw.
        ASSERT_EQ(n.count(c.path), 1u) << c.what;
        EXPECT_TRUE(c.shows(n.at(c.path))) << c.what;
        revision = next;
    }

    // Read again after the loop, so that only the single Publish below is measured.
    const std::uint64_t before = publisher.builds();
    text.SetText("新的");
    text.fontSize = 48;
    // The whole vector is assigned although its contents are equal, so a change has to be judged
    // by value and not by the mere act of writing.
    rect.sizeDelta = Vector2{321, rect.sizeDelta.y};
    image.color = Color{0, 0, 1, 1};
    s.harness.Require("Canvas/Hidden").SetActive(true);
    EXPECT_EQ(publisher.Publish(), revision);
    EXPECT_EQ(publisher.builds(), before) << "setting what already is changes nothing";

    engine::Destroy(&s.harness.Require("Canvas/Hidden"));
    s.harness.Step();
    EXPECT_GT(publisher.Publish(), revision) << "destroyed";
    EXPECT_EQ(Nodes().count("Canvas/Hidden"), 0u);
}

TEST_F(PublisherTest, InputGoesThroughThePlayersRoad) {
    int clicks = 0;
    s.Get<Button>("Canvas/Button").onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(publisher.Apply(Input(UiInput::Type::Click, "Canvas/Button")));
    EXPECT_EQ(clicks, 1);

    UiInput t = Input(UiInput::Type::Toggle, "Canvas/Group/T1");
    t.on = true;
    EXPECT_TRUE(publisher.Apply(t));
    EXPECT_TRUE(s.Get<Toggle>("Canvas/Group/T1").isOn());
    // Apply reports whether the input had an effect, not whether it was well formed.
    EXPECT_FALSE(publisher.Apply(t));  // the page asked for what is already so (a double tap)

    UiInput sl = Input(UiInput::Type::Slider, "Canvas/Slider");
    sl.value = 7.5f;
    EXPECT_TRUE(publisher.Apply(sl));
    EXPECT_EQ(s.Get<Slider>("Canvas/Slider").value(), 7.5f);

    std::string submitted;
    s.Get<InputField>("Canvas/Input").onSubmit.AddListener([&](const std::string& v) { submitted = v; });
    UiInput in = Input(UiInput::Type::Submit, "Canvas/Input");
    in.text = "阿福";
    EXPECT_TRUE(publisher.Apply(in));
    EXPECT_EQ(submitted, "阿福");

    // Wrong kind, unknown node, a button that went away or became unusable: nothing happens.
    UiInput wrong = Input(UiInput::Type::Click, "Canvas/Slider");
    EXPECT_FALSE(publisher.Apply(wrong));
    UiInput unknown;
    unknown.id = 999999;
    EXPECT_FALSE(publisher.Apply(unknown));
    // Built while the button is still shown, because looking up the id of a hidden one would
    // throw. The same input is then sent in both states below.
    UiInput click = Input(UiInput::Type::Click, "Canvas/Button");
    s.Get<Button>("Canvas/Button").interactable = false;
    EXPECT_FALSE(publisher.Apply(click));
    s.harness.Require("Canvas/Button").SetActive(false);
    // Made usable again so that being inactive is the only reason left for the refusal.
    s.Get<Button>("Canvas/Button").interactable = true;
    EXPECT_FALSE(publisher.Apply(click));
    // The count from the first click is unchanged, so none of the refused inputs reached the
    // listener.
    EXPECT_EQ(clicks, 1);
}

// The published order is a rank counted from 0, not the sortingOrder itself: -1 becomes 0 and 5
// becomes 2, with the scene's own canvas between them. Popup is created before Under, so creation
// order cannot explain the result.
TEST_F(PublisherTest, CanvasesDrawInSortingOrder) {
    auto* top = engine::GameObject::Create("Popup");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 5;
    auto* under = engine::GameObject::Create("Under");
    under->AddComponent<RectTransform>();
    under->AddComponent<Canvas>()->sortingOrder = -1;
    auto n = Nodes();
    EXPECT_EQ(n.at("Under").order, 0u);
    EXPECT_EQ(n.at("Canvas").order, 1u);
    EXPECT_EQ(n.at("Popup").order, 2u);
}

}  // namespace

namespace {

TEST_F(PublisherTest, GraphicsThatLetTapsThroughAreMarked) {
    s.Get<Text>("Canvas/Button/Text").raycastTarget = false;
    auto n = Nodes();
    EXPECT_FALSE(n.at("Canvas/Button/Text").raycast);
    EXPECT_TRUE(n.at("Canvas/Button").raycast);
    // A store of its own holding just one node, so the mark found in the JSON can only come from
    // that node. A diff since revision 0 contains everything published.
    UiTreeStore store;
    UiTree t;
    t.nodes = {n.at("Canvas/Button/Text")};
    store.Publish(t);
    EXPECT_NE(store.DiffSince(0).ToJson().find("\"nohit\":true"), std::string::npos);
}

}  // namespace

namespace {

TEST(PublisherScroll, EverySetOfTheScrollPositionReachesThePage) {
    uitest::UiScene s("List");
    UiPublisher publisher;
    auto& scroll = s.Get<ScrollRect>("Canvas/List");
    std::uint64_t r0 = publisher.Publish();
    scroll.SetVerticalNormalizedPosition(0);
    std::uint64_t r1 = publisher.Publish();
    // The position is already 0, yet the revision must rise. Unlike the plain values tested above,
    // a scroll position counts how often it was set, so the page can be told to go there again
    // after the player has scrolled away.
    scroll.SetVerticalNormalizedPosition(0);  // the same place again, as a log after a new line
    std::uint64_t r2 = publisher.Publish();
    EXPECT_LT(r0, r1);
    EXPECT_LT(r1, r2);
    UiDiff d = publisher.store()->DiffSince(r1);
    // Only the scroll node may differ, or the index 0 used below would not be certain to mean it.
    ASSERT_EQ(d.nodes.size(), 1u);
    EXPECT_EQ(d.nodes[0].scrollY, 0);
    // Both calls are counted, including the one that left the position as it was.
    EXPECT_EQ(d.nodes[0].scrollSets, 2u);
    EXPECT_EQ(d.nodes[0].viewport, publisher.IdOf(s.harness.Require("Canvas/List/Viewport")));
}

}  // namespace
