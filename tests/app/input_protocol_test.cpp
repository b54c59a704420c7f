// The page's input messages: what is taken and what is refused.
#include <gtest/gtest.h>

#include <ostream>

#include "app/InputProtocol.h"

using namespace tindrel::app;
using engine::ui::UiInput;

namespace {

// One bad message: what is the label used in listings and failure output, body the raw text handed
// to the parser.
struct Refused {
    const char* what;
    std::string body;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const Refused& c, std::ostream* os) { *os << c.what; }

class InputRefused : public ::testing::TestWithParam<Refused> {};

// A refusal has two halves: no input comes back, and the error is not empty, so the caller has a
// reason to report.
TEST_P(InputRefused, MalformedMessagesAreRefusedWithAReason) {
    ParsedInput p = ParseInput(GetParam().body);
    EXPECT_FALSE(p.input.has_value()) << GetParam().what;
    EXPECT_FALSE(p.error.empty()) << GetParam().what;
}

// Several cases sit just past a limit: 4294967296 is 2^32, one more than a 32-bit id can hold, and
// the long text and the large body are one byte over their constants. 1e300 is a valid JSON number
// but far outside the range of a float. The byte 0xFF never occurs in valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputRefused,
    ::testing::Values(Refused{"not JSON", "click 5"}, Refused{"an array", "[1,2]"}, Refused{"no type", R"({"id":5})"},
                      Refused{"unknown type", R"({"type":"drop","id":5})"}, Refused{"no id", R"({"type":"click"})"},
                      Refused{"id zero", R"({"type":"click","id":0})"},
                      Refused{"negative id", R"({"type":"click","id":-3})"},
                      Refused{"id as text", R"({"type":"click","id":"5"})"},
                      Refused{"id beyond 32 bits", R"({"type":"click","id":4294967296})"},
                      Refused{"toggle without on", R"({"type":"toggle","id":5})"},
                      Refused{"toggle with a number", R"({"type":"toggle","id":5,"on":1})"},
                      Refused{"slider without value", R"({"type":"slider","id":5})"},
                      Refused{"slider value as text", R"({"type":"slider","id":5,"value":"3"})"},
                      Refused{"slider value huge", R"({"type":"slider","id":5,"value":1e300})"},
                      Refused{"text without text", R"({"type":"text","id":5})"},
                      Refused{"text too long",
                              R"({"type":"text","id":5,"text":")" + std::string(kMaxInputTextBytes + 1, 'x') + "\"}"},
                      Refused{"body too large", std::string(kMaxInputBytes + 1, ' ')},
                      Refused{"broken UTF-8", "{\"type\":\"text\",\"id\":5,\"text\":\"\xff\"}"}));

TEST(Input, EachKindIsReadWithItsMembers) {
    auto click = ParseInput(R"({"type":"click","id":7})");
    ASSERT_TRUE(click.input);
    EXPECT_EQ(click.input->type, UiInput::Type::Click);
    EXPECT_EQ(click.input->id, 7u);

    // An explicit false has to be accepted; only a missing or non-boolean "on" is refused.
    auto toggle = ParseInput(R"({"type":"toggle","id":8,"on":false})");
    ASSERT_TRUE(toggle.input);
    EXPECT_EQ(toggle.input->type, UiInput::Type::Toggle);
    EXPECT_FALSE(toggle.input->on);

    // Negative values are allowed by the parser. -2.5 is exact in binary floating point, so plain
    // equality is enough.
    auto slider = ParseInput(R"({"type":"slider","id":9,"value":-2.5})");
    ASSERT_TRUE(slider.input);
    EXPECT_EQ(slider.input->value, -2.5f);

    // The unknown member "extra" is ignored rather than refused, and text outside ASCII arrives
    // unchanged.
    auto submit = ParseInput(R"({"type":"submit","id":10,"text":"小明","extra":1})");
    ASSERT_TRUE(submit.input);
    EXPECT_EQ(submit.input->type, UiInput::Type::Submit);
    EXPECT_EQ(submit.input->text, "小明");
    EXPECT_EQ(KindFor(UiInput::Type::Submit), engine::ui::NodeKind::InputField);
}

}  // namespace
