/*
 * Checks how stored values convert to the type a caller asks for, and how a CloudObject keeps its
 * unsaved changes. ConvertValue returns a value or throws a CloudError, while a key that was never
 * set reads as an empty value of the requested type. Set, Increment and Remove change the local
 * view at once and also gather in Pending(), from which TakePending and RestorePending carry them
 * through a save.
 */
#include "platform/cloud/CloudObject.h"

#include <limits>

#include <gtest/gtest.h>

using namespace platform::cloud;
using engine::DateTime;

namespace {

TEST(CloudValue, WholeNumberReadsConvertOrFail) {
    struct Case {
        Value stored;
        std::optional<int> expected;  // none: the read fails
    };
    // 2147483647 is the largest 32-bit value and is returned; 2147483648 fails rather than
    // wrapping round. Text may have spaces around it and a plus sign, but "4x" and the empty text
    // fail, unlike the null value, which reads as 0.
    const Case cases[] = {
        {Value{}, 0},
        {Value{std::int64_t{36}}, 36},
        {Value{std::int64_t{2147483647}}, 2147483647},
        {Value{std::int64_t{2147483648LL}}, std::nullopt},
        {Value{2.5}, 2},  // halves to even
        {Value{3.5}, 4},
        {Value{-2.5}, -2},
        {Value{1e12}, std::nullopt},
        {Value{std::numeric_limits<double>::quiet_NaN()}, std::nullopt},
        {Value{std::string(" 42 ")}, 42},
        {Value{std::string("+7")}, 7},
        {Value{std::string("4x")}, std::nullopt},
        {Value{std::string("")}, std::nullopt},
        {Value{true}, 1},
        {Value{DateTime(2024, 1, 1)}, std::nullopt},
    };
    for (const Case& c : cases) {
        // Runs outside the try block, so turning a stored value into text must work for every kind
        // listed, null and NaN included.
        SCOPED_TRACE(ConvertValue<std::string>(c.stored, "k") + " (" + TypeName(c.stored) + ")");
        if (c.expected) {
            EXPECT_EQ(ConvertValue<std::int32_t>(c.stored, "k"), *c.expected);
        } else {
            try {
                ConvertValue<std::int32_t>(c.stored, "Population");
                ADD_FAILURE() << "no error";
            } catch (const CloudError& e) {
                EXPECT_EQ(e.code(), CloudErrorCode::ConversionFailed);
                EXPECT_NE(std::string(e.what()).find("Population"), std::string::npos);
            }
        }
    }
}

TEST(CloudValue, MissingKeysReadAsNothingOfEveryType) {
    CloudObject o("Tindrel1EX");
    EXPECT_EQ(o.Get<int>("LinkTimes"), 0);
    EXPECT_EQ(o.Get<double>("TotalArea"), 0.0);
    EXPECT_EQ(o.Get<std::string>("UserName"), "");
    EXPECT_FALSE(o.Get<bool>("Flag"));
    EXPECT_EQ(o.Get<DateTime>("CloudTime"), DateTime(1, 1, 1));
    EXPECT_FALSE(o.Has("CloudTime"));
}

TEST(CloudValue, TextsDatesAndFlags) {
    EXPECT_EQ(ConvertValue<std::string>(Value{std::int64_t{-5}}, "k"), "-5");
    EXPECT_EQ(ConvertValue<std::string>(Value{1.5}, "k"), "1.5");
    EXPECT_EQ(ConvertValue<std::string>(Value{true}, "k"), "True");
    EXPECT_EQ(ConvertValue<std::string>(Value{DateTime(2024, 3, 1, 9, 5, 7)}, "k"), "2024-03-01T09:05:07");
    EXPECT_EQ(ConvertValue<DateTime>(Value{std::string("2024-03-01T09:05:07.5")}, "k"),
              DateTime(2024, 3, 1, 9, 5, 7, 500));
    EXPECT_EQ(ConvertValue<DateTime>(Value{std::string("2024-03-01")}, "k"), DateTime(2024, 3, 1));
    // The 30th of February is refused rather than carried over into March.
    EXPECT_THROW(ConvertValue<DateTime>(Value{std::string("2024-02-30")}, "k"), CloudError);
    EXPECT_THROW(ConvertValue<DateTime>(Value{std::int64_t{5}}, "k"), CloudError);
    EXPECT_TRUE(ConvertValue<bool>(Value{std::string("TRUE")}, "k"));
    EXPECT_THROW(ConvertValue<bool>(Value{std::string("yes")}, "k"), CloudError);
    EXPECT_DOUBLE_EQ(ConvertValue<double>(Value{std::string("1e3")}, "k"), 1000.0);
}

TEST(CloudObjectChanges, SetsAndIncrementsShowLocallyAndFoldForTheStore) {
    CloudObject o("Tindrel1EX");
    o.Increment("LinkTimes", 2);
    EXPECT_EQ(o.Get<int>("LinkTimes"), 2);  // counted from 0 locally too
    EXPECT_EQ(o.Pending().increments.at("LinkTimes"), 2);

    o.Set("Days", 5);
    o.Increment("Days", 3);  // folds into the set
    EXPECT_EQ(o.Get<int>("Days"), 8);
    // The result 5 + 3 = 8 is sent as a plain set, so the store's own value for the key does not
    // enter into it.
    EXPECT_EQ(o.Pending().sets.at("Days"), Value(std::int64_t{8}));
    EXPECT_EQ(o.Pending().increments.count("Days"), 0u);

    o.Set("LinkTimes", 10);  // a set replaces the increment
    EXPECT_EQ(o.Pending().increments.count("LinkTimes"), 0u);
    o.Set("UserName", "x");
    // Fails at once on the local text, before any save.
    EXPECT_THROW(o.Increment("UserName", 1), CloudError);

    o.Remove("Days");
    EXPECT_FALSE(o.Has("Days"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(o.Pending().sets.at("Days")));
}

TEST(CloudObjectChanges, AFailedSaveGivesItsChangesBackUnderNewerOnes) {
    CloudObject o("C");
    o.Increment("A", 1);
    o.Set("B", 1);
    o.Set("C", 1);
    PendingChanges sent = o.TakePending();
    EXPECT_TRUE(o.Pending().empty());
    o.Increment("A", 2);  // made while the save was under way
    o.Set("B", 9);
    o.Increment("C", 5);
    // Merges the older changes beneath the newer ones: the increments of A add up to 1 + 2 = 3, B
    // keeps its newer 9, and C's older set of 1 takes the newer increment of 5 and becomes a set
    // of 6.
    o.RestorePending(sent);
    EXPECT_EQ(o.Pending().increments.at("A"), 3);
    EXPECT_EQ(o.Pending().sets.at("B"), Value(std::int64_t{9}));
    EXPECT_EQ(o.Pending().sets.at("C"), Value(std::int64_t{6}));

    // Copies are one object.
    CloudObject copy = o;
    copy.Set("D", "d");
    EXPECT_EQ(o.Get<std::string>("D"), "d");
    EXPECT_TRUE(copy == o);
}

}  // namespace
