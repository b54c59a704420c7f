// The canvas follows the screen's shape: 1080 units wide, as tall as the screen makes it, and
// the root rects, the anchored objects and the published tree follow it.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPublisher.h"

using namespace engine::ui;

namespace {

TEST(CanvasScaler, HeightMatchesTheScreensShapeWithinItsBounds) {
    struct Case {
        int w, h;
        float height;
    } cases[] = {
        {390, 844, 2337},                                          // a tall phone: no bands
        {1080, 1920, 1920},                                        // the reference shape
        {360, 640, 1920},   {412, 915, 2399},  {768, 1024, 1920},  // wider than 9:16: the 9:16 canvas, bands beside it
        {1280, 800, 1920},  {100, 1000, 3240},                     // taller than 1:3: capped, bands above and below
        {0, 844, 1920},     {390, -1, 1920},
    };
    for (const Case& c : cases) EXPECT_EQ(CanvasHeightFor(c.w, c.h), c.height) << c.w << "x" << c.h;
}

TEST(CanvasScaler, RootRectsAnchoredObjectsAndTheTreeFollowTheScreen) {
    uitest::UiScene s{"Controls"};
    UiPublisher publisher;
    auto& root = s.Get<RectTransform>("Canvas");
    auto& button = s.Get<RectTransform>("Canvas/Button");
    button.anchorMin = button.anchorMax = {0.5f, 0};  // bottom edge
    button.pivot = {0.5f, 0};
    button.anchoredPosition = {0, 40};
    EXPECT_EQ(root.rect().height, 1920);

    engine::Screen::SetSize(390, 844);
    EXPECT_EQ(root.rect().height, 2337);
    EXPECT_EQ(root.rect().width, 1080);
    EXPECT_EQ(button.CanvasRect().y, 40);
    UiTree tree = publisher.Build();
    EXPECT_EQ(tree.canvasHeight, 2337);
    EXPECT_EQ(tree.nodes.at(0).h, 2337);
    const std::uint64_t first = publisher.Publish();

    engine::Screen::SetSize(0, 844);  // nonsense is ignored
    EXPECT_EQ(publisher.Publish(), first);
    EXPECT_EQ(engine::Screen::width(), 390);

    engine::Screen::SetSize(1080, 1920);
    EXPECT_GT(publisher.Publish(), first);
    UiDiff d = publisher.store()->DiffSince(first);
    EXPECT_EQ(d.canvasHeight, 1920);
    EXPECT_FALSE(d.nodes.empty()) << "the root and what hangs from its bottom edge moved";
}

}  // namespace
