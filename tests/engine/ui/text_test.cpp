// Text measuring and rich-text stripping: what the layout believes a label needs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Graphics.h"

using namespace engine::ui;

namespace {

// Checks the height and width computed for a label and which tags are removed from its text. Table
// rows give a text, a width and the expected number of lines, which the parameterized test turns
// into a height. The remaining tests cover mixed font sizes, line spacing and tags that stay
// visible.
struct HeightCase {
    const char* what;
    const char* text;
    bool rich;
    float width;
    int lines;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.what; }

class TextHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(TextHeight, LinesWrapAtTheWidth) {
    const HeightCase& c = GetParam();
    // Expected height is lines times font size 20 times 1.15 at line spacing 1, so two lines give
    // 46 and empty text gives 0.
    EXPECT_NEAR(MeasureTextHeight(c.text, c.rich, 20, 1, c.width), c.lines * 20 * 1.15f, 0.01) << c.what;
}

// A Chinese glyph is as wide as the font size, so five fill 100 exactly and a sixth wraps. When a
// single glyph is wider than the line, it still gets a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextHeight,
    ::testing::Values(HeightCase{"empty", "", true, 100, 0}, HeightCase{"fits", "一二三四五", true, 100, 1},
                      HeightCase{"wraps Chinese anywhere", "一二三四五六", true, 100, 2},
                      HeightCase{"line breaks count", "一\n二\n三", true, 100, 3},
                      HeightCase{"a closing line break opens a line", "一\n", true, 100, 2},
                      HeightCase{"tags take no room", "<color=#ff0000>一二三四五</color>", true, 100, 1},
                      HeightCase{"tags are text without rich text", "<b>一二</b>", false, 80, 2},
                      HeightCase{"latin words wrap at spaces", "aaaa bbbb", true, 60, 2},
                      HeightCase{"a word longer than the line breaks", "aaaaaaaaaaaaaaaa", true, 60, 4},
                      HeightCase{"narrow width still one glyph a line", "一二", true, 5, 2}));

TEST(Text, SizeTagMakesItsLineTaller) {
    // The size tag affects its own line only: 40 and 20 add up to 60, times 1.15 gives 69.
    EXPECT_NEAR(MeasureTextHeight("<size=40>大</size>\n小", true, 20, 1, 500), (40 + 20) * 1.15f, 0.01);
    EXPECT_NEAR(MeasureTextHeight("一二", true, 20, 1.5f, 500), 20 * 1.15f * 1.5f, 0.01);
}

TEST(Text, StripKeepsWhatThePageShowsAsText) {
    EXPECT_EQ(StripRichText("<color=#FF0000>红</color><b>粗</b><size=35>大</size>"), "红粗大");
    // The italic tags, the closing tag without an opener and the colour given by name all stay as
    // visible text.
    EXPECT_EQ(StripRichText("<i>斜</i></b><color=red>x</color>"), "<i>斜</i></b><color=red>x</color>");
    EXPECT_EQ(StripRichText("<size=0>a</size><size=9999>b"), "<size=0>a</size><size=9999>b");
    // Width is that of the widest line, not the sum: two glyphs at size 10 give 20, and abc is
    // narrower.
    EXPECT_NEAR(MeasureTextWidth("<b>一二</b>\nabc", true, 10), 20, 0.01);
}

}  // namespace
