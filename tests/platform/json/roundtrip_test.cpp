// Write, read, write again: the same bytes, so a save that passed its checksum passes again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "fixtures.h"

namespace pj = platform::json;
using json_fixtures::All;
using json_fixtures::Inner;

namespace {

// Gathers values that easily change on the way through text: non-finite numbers, the lowest
// integers, quotes, a line break and a control character, empty strings, and keys that are
// negative or zero.
All awkward() {
    All a;
    a.crc = "作弊码?";
    a.Note = std::string("换行\n引号\"\\ 控制\x01 中文");
    a.Ratio = std::numeric_limits<float>::quiet_NaN();
    a.Amount = std::numeric_limits<double>::infinity();
    a.Big = INT64_MIN;
    a.Count = INT32_MIN;
    a.Nested.B = -std::numeric_limits<double>::infinity();
    a.Nested.C = "";
    a.Items.emplace_back(INT32_MAX, "", -1);
    a.Items.back().Extra = std::nan("");
    // Includes the smallest subnormal and the largest finite double, and numbers such as 1.0 / 3
    // that need 17 digits to read back.
    a.Doubles = {0.1, 1.0 / 3, 1e-300, 5e-324, 1.7976931348623157e308, 123456789012345678.0, -2.5e-5};
    a.Map.set(-7, Inner{});
    a.Map.set(0, Inner{0, 0.30000000000000004, "零"});
    return a;
}

// Each test below runs once per layout, which it gets from GetParam().
class RoundTrip : public ::testing::TestWithParam<pj::Layout> {};

TEST_P(RoundTrip, SameBytes) {
    for (const All& original : {All{}, awkward()}) {
        const std::string first = pj::write(original, GetParam());
        All back;
        back.Items.clear();
        ASSERT_TRUE(pj::read_into(back, first));
        // Texts are compared rather than records: the awkward record holds NaN, which is unequal
        // to itself and would spoil a comparison of fields.
        EXPECT_EQ(pj::write(back, GetParam()), first);
    }
}

// A text in another layout, or re-indented, reads to the record that writes the same bytes.
TEST_P(RoundTrip, AcrossLayouts) {
    // Covers all nine pairs of source and target layout, as the parameter picks the target and the
    // loop the source. The reader gets no hint of which layout it is given.
    const All a = awkward();
    const std::string reference = pj::write(a, GetParam());
    for (pj::Layout other : {pj::Layout::Indented, pj::Layout::Compact, pj::Layout::EngineUtility}) {
        All back;
        ASSERT_TRUE(pj::read_into(back, pj::write(a, other)));
        EXPECT_EQ(pj::write(back, GetParam()), reference);
    }
}

// Random doubles and floats in a record survive a round trip bit for bit.
TEST_P(RoundTrip, RandomNumbers) {
    std::mt19937_64 rng(3);
    All a;
    // Raw bit patterns spread over the whole exponent range, unlike random decimals, and include
    // some NaNs.
    for (int i = 0; i < 2000; ++i) a.Doubles.push_back(std::bit_cast<double>(rng()));
    const std::string text = pj::write(a, GetParam());
    All back;
    ASSERT_TRUE(pj::read_into(back, text));
    ASSERT_EQ(back.Doubles.size(), a.Doubles.size());
    for (std::size_t i = 0; i < a.Doubles.size(); ++i) {
        // Only being NaN is checked, because every NaN is written as the same text and its other
        // bits cannot come back.
        if (std::isnan(a.Doubles[i])) {
            EXPECT_TRUE(std::isnan(back.Doubles[i]));
        } else {
            EXPECT_EQ(back.Doubles[i], a.Doubles[i]) << i;
        }
    }
    EXPECT_EQ(pj::write(back, GetParam()), text);
}

// The function turns each layout into a readable test name; without it the instances would just be
// numbered.
INSTANTIATE_TEST_SUITE_P(Layouts, RoundTrip,
                         ::testing::Values(pj::Layout::Indented, pj::Layout::Compact, pj::Layout::EngineUtility),
                         [](const auto& info) {
                             switch (info.param) {
                                 case pj::Layout::Indented: return std::string("Indented");
                                 case pj::Layout::Compact: return std::string("Compact");
                                 case pj::Layout::EngineUtility: return std::string("EngineUtility");
                             }
                             return std::string("?");
                         });

}  // namespace
