// Rect transforms, layout groups and content-size fitters, as the published tree shows them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "UiTestScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPublisher.h"

using namespace engine::ui;
using engine::GameObject;

namespace {

// Small hierarchies of rect transforms are laid out by the engine and compared, in canvas units,
// with rectangles worked out by hand. Most checks go through the published tree, which is
// flattened into a map from object path to rectangle. Transforms measure y upwards from the
// bottom, while published boxes measure it downwards from the parent's top-left corner, so signs
// flip between the two. The tree is built again after each change, because a map taken earlier
// keeps the old numbers.
struct Box {
    float x, y, w, h;
};

// Rectangles of the published tree by path, relative to the parent's top-left corner.
std::map<std::string, Box> Boxes(UiPublisher& publisher) {
    UiTree tree = publisher.Build();
    std::map<std::uint32_t, std::string> paths;
    std::map<std::string, Box> out;
    for (const UiNode& n : tree.nodes) {
        // Relies on parents being listed before their children. A parent not yet seen would give
        // an empty path, and the child would be filed as "/C".
        std::string path = n.parent ? paths[n.parent] + "/" + n.name : n.name;
        paths[n.id] = path;
        out[path] = {n.x, n.y, n.w, n.h};
    }
    return out;
}

// The argument is evaluated once and copied, so a call that rebuilds the tree can be passed
// directly. A path missing from the map yields a box of zeros, which shows up as a failed size.
#define EXPECT_BOX(box, X, Y, W, H)         \
    do {                                    \
        Box b_ = (box);                     \
        EXPECT_NEAR(b_.x, X, 0.01) << #box; \
        EXPECT_NEAR(b_.y, Y, 0.01) << #box; \
        EXPECT_NEAR(b_.w, W, 0.01) << #box; \
        EXPECT_NEAR(b_.h, H, 0.01) << #box; \
    } while (0)

struct LayoutTest : ::testing::Test {
    // The comma expression registers the UI components before the harness is constructed.
    LayoutTest() : harness((RegisterUiComponents(), uitest::TestAssets())) {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    // Both anchors are set to the same point, so sizeDelta is the whole size. Tests that stretch
    // an object set the anchors apart afterwards, and sizeDelta is then added to the span between
    // them.
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->anchorMin = rt->anchorMax = anchor;
        return o;
    }
    Text* AddText(GameObject* o, const std::string& text, int size) {
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->fontSize = size;
        return t;
    }

    // Declared before the publisher, so it is destroyed after it.
    engine::testing::EngineHarness harness;
    GameObject* canvas;
    UiPublisher publisher;
};

// Anchors, pivot and position count y upwards, but the expected box counts it downwards, so a
// position of -7 from the top edge becomes y = 7.
struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Box expected;  // in a 400 x 200 parent, from its top-left corner, y down
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.what; }

class RectMath : public LayoutTest, public ::testing::WithParamInterface<RectCase> {};

// For the centred case the parent's middle is (200, 100). Moving by (10, -20) puts the child's
// centre at (210, 120) counted downwards, and taking off half of 100 x 50 gives (160, 95).
TEST_P(RectMath, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const RectCase& c = GetParam();
    GameObject* parent = Make("P", canvas, {400, 200});
    GameObject* child = Make("C", parent, c.size);
    auto* rt = child->GetComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    auto boxes = Boxes(publisher);
    // The parent is centred on the 1080 x 1920 canvas: (1080 - 400) / 2 = 340 and (1920 - 200) / 2
    // = 860.
    EXPECT_BOX(boxes["Canvas/P"], 340, 860, 400, 200);
    EXPECT_BOX(boxes["Canvas/P/C"], c.expected.x, c.expected.y, c.expected.w, c.expected.h);
}

// With stretched anchors, sizeDelta {-20, -40} takes 400 x 200 down to 380 x 160, and the centred
// pivot leaves margins of 10 and 20. The top strip stretches only in x, so its height is plainly
// the 60 given.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectMath,
    ::testing::Values(
        RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {160, 95, 100, 50}},
        RectCase{"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -7}, {50, 60}, {5, 7, 50, 60}},
        RectCase{"bottom-right, pivot at the corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 30}, {320, 170, 80, 30}},
        RectCase{"stretched, sizeDelta shrinks", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        RectCase{"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 0, 400, 60}}));

TEST_F(LayoutTest, OffsetsAndFillAreTheEdgesDistancesFromTheAnchors) {
    GameObject* parent = Make("P", canvas, {400, 200});
    auto* rt = Make("C", parent, {0, 0})->GetComponent<RectTransform>();
    rt->Fill();
    rt->SetOffsetMin({10, 40});    // left, bottom
    rt->SetOffsetMax({-30, -20});  // right, top
    // Width is 400 - 10 - 30 = 360 and height 200 - 40 - 20 = 140. The y of 20 is the distance
    // from the top, which comes from offsetMax.
    EXPECT_BOX(Boxes(publisher)["Canvas/P/C"], 10, 20, 360, 140);
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 10);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -20);
    // The anchors still span the parent's full height of 200, so the call has to arrive at a
    // height of 100 by way of a negative size difference.
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, 100);
    EXPECT_FLOAT_EQ(rt->rect().height, 100);
}

TEST_F(LayoutTest, CanvasRectAppliesTheAncestorsScale) {
    GameObject* parent = Make("P", canvas, {400, 200});
    parent->GetComponent<RectTransform>()->localScale = {0.5f, 0.5f, 1};
    auto* child = Make("C", parent, {100, 50}, {1, 1})->GetComponent<RectTransform>();  // centred on the corner
    // Scaling by half around the centre (540, 960) makes 400 x 200 into 200 x 100, so the
    // lower-left corner is (440, 910) and the upper-right one (640, 1010), where the child is
    // centred.
    Rect p = parent->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(p.x, 440);
    EXPECT_FLOAT_EQ(p.y, 910);
    EXPECT_FLOAT_EQ(p.width, 200);
    Rect c = child->CanvasRect();
    EXPECT_FLOAT_EQ(c.x, 640 - 25);
    EXPECT_FLOAT_EQ(c.y, 1010 - 12.5f);
    EXPECT_FLOAT_EQ(c.width, 50);
    EXPECT_FLOAT_EQ(c.height, 25);
    // The page gets the unscaled rectangle and the scale, and scales around the pivot itself.
    auto boxes = Boxes(publisher);
    // Unscaled, the child's centre is the parent's top-right corner (400, 0), so its box starts at
    // 400 - 50 = 350 and 0 - 25 = -25.
    EXPECT_BOX(boxes["Canvas/P/C"], 350, -25, 100, 50);
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesTheContentToItsRows) {
    // A scroll list: content stretched across the top of its view, rows of wrapped text.
    GameObject* view = Make("View", canvas, {500, 300});
    GameObject* content = Make("Content", view, {0, 0});
    auto* crt = content->GetComponent<RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    // A pivot on the top edge makes the content grow downwards, so its y stays 0 whatever its
    // height.
    crt->pivot = {0.5f, 1};
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    group->childControlWidth = group->childControlHeight = true;
    // Without forced expansion rows keep their preferred heights, which the sums below depend on.
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddText(Make("A", content, {1, 1}), "一二三四五六七八九十", 40);  // one line of 480
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "字";
    AddText(Make("B", content, {1, 1}), thirty, 40);  // 12 a line: three lines
    Make("C", content, {1, 1})->AddComponent<LayoutElement>()->preferredHeight = 100;
    // Neither this row nor the inactive one may add height or spacing to the content.
    Make("Skipped", content, {1, 1})->AddComponent<LayoutElement>()->ignoreLayout = true;
    Make("Off", content, {1, 1})->SetActive(false);

    auto boxes = Boxes(publisher);
    const float line = 40 * 1.15f;
    // With line = 46 the sum is 10 + 46 + 5 + 138 + 5 + 100 + 10 = 314. Row width is 500 less the
    // two paddings of 10.
    EXPECT_BOX(boxes["Canvas/View/Content"], 0, 0, 500, 10 + line + 5 + 3 * line + 5 + 100 + 10);
    EXPECT_BOX(boxes["Canvas/View/Content/A"], 10, 10, 480, line);
    EXPECT_BOX(boxes["Canvas/View/Content/B"], 10, 10 + line + 5, 480, 3 * line);
    EXPECT_BOX(boxes["Canvas/View/Content/C"], 10, 10 + 4 * line + 10, 480, 100);
    EXPECT_NEAR(boxes["Canvas/View/Content/Skipped"].x, 249.5, 0.01);  // keeps its own centred place
    EXPECT_EQ(boxes.count("Canvas/View/Content/Off"), 0u);

    // A longer text grows the content on the next layout.
    content->FindChild("A")->GetComponent<Text>()->SetText("一二三四五六七八九十一二三");
    // Thirteen characters of 40 need 520, more than the 480 available, so A wraps to two lines and
    // the content grows by 46 to 360.
    EXPECT_NEAR(Boxes(publisher)["Canvas/View/Content"].h, 10 + 2 * line + 5 + 3 * line + 5 + 100 + 10, 0.01);
}

TEST_F(LayoutTest, HorizontalGroupSharesTheWidthAndStretchesTheHeight) {
    GameObject* bar = Make("Bar", canvas, {1000, 130});
    auto* group = bar->AddComponent<HorizontalLayoutGroup>();
    group->padding = {12, 12, 12, 12};
    group->spacing = 12;
    group->childControlWidth = group->childControlHeight = true;
    for (const char* n : {"T0", "T1", "T2"}) Make(n, bar, {50, 50});
    auto boxes = Boxes(publisher);
    // Two paddings of 12 and two gaps of 12 leave 952 for three children, about 317.33 each.
    // Height is 130 - 24 = 106.
    float w = (1000 - 24 - 24) / 3.0f;
    EXPECT_BOX(boxes["Canvas/Bar/T0"], 12, 12, w, 106);
    EXPECT_BOX(boxes["Canvas/Bar/T2"], 12 + 2 * (w + 12), 12, w, 106);

    // Without control the children keep the size they have (the driven one until set again) and
    // the block is aligned.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleRight;
    for (GameObject* c : bar->children()) c->GetComponent<RectTransform>()->sizeDelta = {50, 50};
    boxes = Boxes(publisher);
    // The block ends at the right padding, so the last child starts at 938. Vertically it is
    // centred: (130 - 50) / 2 = 40.
    EXPECT_BOX(boxes["Canvas/Bar/T2"], 1000 - 12 - 50, 40, 50, 50);
    EXPECT_BOX(boxes["Canvas/Bar/T0"], 1000 - 12 - 50 * 3 - 24, 40, 50, 50);
}

TEST_F(LayoutTest, GridFillsRowsAndItsFitterTakesTheRowsHeight) {
    GameObject* grid = Make("Grid", canvas, {400, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) Make("Cell" + std::to_string(i), grid, {1, 1});
    auto boxes = Boxes(publisher);
    // Five cells in two columns need three rows, the last half empty: 5 + 150 + 40 + 5 = 200,
    // replacing the height of 10 given above.
    EXPECT_NEAR(boxes["Canvas/Grid"].h, 5 + 50 * 3 + 20 * 2 + 5, 0.01);
    // Index 3 is column 1 of row 1: x = 5 + 110 = 115, y = 5 + 70 = 75.
    EXPECT_BOX(boxes["Canvas/Grid/Cell3"], 115, 75, 100, 50);
    EXPECT_BOX(boxes["Canvas/Grid/Cell4"], 5, 145, 100, 50);

    // Three columns need 10 + 300 + 20 = 330 and a fourth would need 440. Cell3 therefore moves to
    // the start of the second row, and two rows remain.
    g->constraint = GridLayoutGroup::Constraint::Flexible;  // as many columns as fit in 400: 3
    boxes = Boxes(publisher);
    EXPECT_BOX(boxes["Canvas/Grid/Cell3"], 5, 75, 100, 50);
    EXPECT_NEAR(boxes["Canvas/Grid"].h, 5 + 50 * 2 + 20 + 5, 0.01);
}

TEST_F(LayoutTest, SceneFileDeclaresTheDrivenLayout) {
    ASSERT_TRUE(harness.LoadScene("List"));
    auto boxes = Boxes(publisher);
    EXPECT_NEAR(boxes["Canvas/List/Viewport/Content"].h, 8 + 4 * 100 + 3 * 6 + 8, 0.01);
    // Two rows of 100, each followed by a gap of 6, lie above it, so y = 8 + 212 = 220.
    EXPECT_BOX(boxes["Canvas/List/Viewport/Content/Row2"], 8, 8 + 2 * 106, 484, 100);
}

}  // namespace
