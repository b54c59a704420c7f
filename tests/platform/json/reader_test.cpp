// Lenient reading and its errors.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"

namespace pj = platform::json;
using json_fixtures::All;
using json_fixtures::Inner;
using json_fixtures::Item;

namespace {

// Starts from a default record, so members absent from the text keep their defaults and the
// callers can check that. A false result is reported here, while a ReadError passes through and
// fails the calling test.
All read(std::string_view text) {
    All a;
    EXPECT_TRUE(pj::read_into(a, text));
    return a;
}

TEST(Reader, AnyOrderAndWhiteSpace) {
    // The text opens with a UTF-8 byte-order mark and mixes spaces, tabs and line ends around the
    // tokens, none of which may affect the result.
    All a = read(
        "\xEF\xBB\xBF \r\n\t{ \"Map\" : { \"2\" : { \"A\" : 9 } } ,\r\n\"Count\":\t-4,"
        "\"Nested\":{\"C\":\"x\",\"A\":1},\"Ratio\":2.5,\"crc\":\"12345678\"}\r\n");
    EXPECT_EQ(a.Count, -4);
    EXPECT_EQ(a.crc, "12345678");
    EXPECT_EQ(a.Ratio, 2.5f);
    EXPECT_EQ(a.Nested.A, 1);
    EXPECT_EQ(a.Nested.C, "x");
    EXPECT_EQ(a.Nested.B, 0.5);  // missing inside a nested record: keeps its default
    ASSERT_EQ(a.Map.size(), 1u);
    EXPECT_EQ(a.Map.at(2).A, 9);
    EXPECT_EQ(a.Map.at(2).B, 0.5);  // a new map value starts from its own defaults
    EXPECT_EQ(a.Amount, 45987.0);
    EXPECT_EQ(a.Big, 5'000'000'000);
    EXPECT_FALSE(a.Note.has_value());
}

TEST(Reader, UnknownMembersAndFieldNamesAreExact) {
    // The unknown member holds nested containers and a null, so the reader must skip a whole
    // value, not just one token, to reach the members after it.
    All a = read(R"({"Unknown": {"x": [1, {"y": null}]}, "count": 5, "Count": 6, "Flag": false, "Flag": true})");
    EXPECT_EQ(a.Count, 6);  // "count" is no field of the record
    EXPECT_TRUE(a.Flag);    // a repeated member: the last one counts
}

// Item has no default constructor, so the reader has to collect the parameter values before it can
// build an element, and can apply other fields only to the finished object.
TEST(Reader, ConstructorParametersAndLaterFields) {
    All a = read(R"({"Items": [
        {"NAME": "甲", "FIRST": 1, "second": 2, "Extra": 1.5, "Other": 3},
        {"Extra": 2},
        {"extra": 4, "First": 9}
    ]})");
    ASSERT_EQ(a.Items.size(), 3u);
    // Parameters matched without regard to case, in parameter order, though the text has another.
    EXPECT_EQ(a.Items[0].First, 1);
    // The number types of first and second are the same, so swapped arguments would compile and
    // show up only in these values.
    EXPECT_EQ(a.Items[0].Second, 2);
    EXPECT_EQ(a.Items[0].Name, "甲");
    EXPECT_EQ(a.Items[0].Extra, 1.5);  // no parameter: set by its field name afterwards
    // Missing parameters are zero and empty.
    EXPECT_EQ(a.Items[1].First, 0);
    EXPECT_EQ(a.Items[1].Second, 0);
    EXPECT_EQ(a.Items[1].Name, "");
    // The text gives the integer token 2, which a double field accepts.
    EXPECT_EQ(a.Items[1].Extra, 2);
    // A plain field is matched by its exact name only.
    EXPECT_EQ(a.Items[2].First, 9);
    // "extra" counts as an unknown member here, so Extra keeps its initial 0 instead of becoming
    // 4.
    EXPECT_EQ(a.Items[2].Extra, 0);
}

// A list or map named in the text is emptied before it is filled: the old 1, 2, 3 and the old key
// 1 are gone afterwards.
TEST(Reader, ContainersReplaceTheirContents) {
    All a;
    a.Ints = {1, 2, 3};
    a.Map.set(1, Inner{});
    // Key 5 comes twice with 4 between. The result has two entries in the order 5, 4, and the
    // second value for 5 supplies A.
    ASSERT_TRUE(pj::read_into(a, R"({"Ints": [4], "Map": {"5": {}, "4": {}, "5": {"A": 1}}})"));
    EXPECT_EQ(a.Ints, std::vector<int>{4});
    ASSERT_EQ(a.Map.size(), 2u);
    EXPECT_EQ(a.Map.begin()->first, 5);  // a repeated key keeps its first place, takes the last value
    EXPECT_EQ(a.Map.at(5).A, 1);
    EXPECT_EQ(std::next(a.Map.begin())->first, 4);
}

// Covers the ends of the accepted ranges: the lowest 64-bit integer, quoted names for NaN and the
// infinities, and 1e400, which reads as infinity instead of failing.
TEST(Reader, ValuesOfEveryKind) {
    All a = read(R"({"Note": "n", "Big": -9223372036854775808, "Ratio": "NaN", "Amount": "-Infinity",
                     "Doubles": [1, -0.0, 1e400, "Infinity", 2.5E-3], "Fixed": [1, 2, 3],
                     "Nested": {"C": null}})");
    EXPECT_EQ(a.Note, "n");
    EXPECT_EQ(a.Big, INT64_MIN);
    EXPECT_TRUE(std::isnan(a.Ratio));
    EXPECT_EQ(a.Amount, -HUGE_VAL);
    ASSERT_EQ(a.Doubles.size(), 5u);
    EXPECT_EQ(a.Doubles[0], 1.0);
    // Reading keeps the sign of a negative zero, and only signbit can tell, as it equals plain
    // zero.
    EXPECT_TRUE(std::signbit(a.Doubles[1]));
    EXPECT_EQ(a.Doubles[2], HUGE_VAL);
    EXPECT_EQ(a.Doubles[3], HUGE_VAL);
    EXPECT_EQ(a.Doubles[4], 0.0025);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(a.Fixed, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(a.Nested.C, "");  // a null text in a plain text field reads as empty
}

TEST(Reader, StringEscapesAndMalformedUtf8) {
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("a\"\\\/\b\f\n\r\t")", "a\"\\/\b\f\n\r\t"},
        {R"("\u4e2d\u6587")", "中文"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\ud800x")", "\xEF\xBF\xBDx"},  // lone high surrogate
        {R"("\ude00")", "\xEF\xBF\xBD"},    // lone low surrogate
        {R"("\ud800\u0041")",
         "\xEF\xBF\xBD"
         "A"},  // high surrogate without its low one
        {"\"a\xFF\"", "a\xEF\xBF\xBD"},
        {"\"\xED\xA0\x80\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
    };
    for (const auto& c : cases) {
        // The reader takes a record at the top level, so the string is tested as the value of a
        // text field.
        const std::string json = std::string("{\"crc\": ") + c.json + "}";
        EXPECT_EQ(read(json).crc, c.text) << c.json;
    }
}

// Empty text, blank text, a lone byte-order mark and a top-level null all give false without an
// exception. Callers must therefore check the result as well as catch ReadError.
TEST(Reader, NoRecordInTheText) {
    for (const char* text : {"", "   \r\n", "null", " null ", "\xEF\xBB\xBF"}) {
        All a;
        // A value other than the default 33 shows that the record is neither changed nor reset.
        a.Count = 99;
        EXPECT_FALSE(pj::read_into(a, text)) << '"' << text << '"';
        EXPECT_EQ(a.Count, 99);
    }
}

// The rows go from broken syntax to values of the wrong kind. After the leading 0 of 01 the number
// has ended, so the complaint is about the separator. Map keys must be spelled as plain 32-bit
// integers: "01" is refused, and so is 4294967296, which is 2^32 and would wrap to 0 if merely
// cut. The path in a message leads through members, list indexes and map keys.
TEST(Reader, Errors) {
    const struct {
        const char* text;
        const char* in_message;
    } cases[] = {
        {"{", "expected a member name"},
        {"{\"Count\": 1", "unterminated object"},
        {"{\"Count\": }", "unexpected character"},
        {"{\"Count\": 1,}", "expected a member name"},
        {"{'Count': 1}", "expected a member name"},
        {"{\"Count\" 1}", "expected ':'"},
        {"{} {}", "text after the end"},
        {"{\"crc\": \"abc}", "unterminated string"},
        {"{\"crc\": \"\\q\"}", "unknown escape"},
        {"{\"crc\": \"\\u12g4\"}", "malformed \\u escape"},
        {"{\"Count\": 01}", "expected ',' or '}'"},
        {"{\"Count\": -}", "malformed number"},
        {"{\"Count\": 1.}", "malformed number"},
        {"{\"Count\": NaN}", "unexpected character"},
        {"[1]", "expected an object, found an array"},
        {"\"text\"", "expected an object, found a string"},
        {"{\"Count\": 1.5}", "Count: expected an integer, found a number"},
        {"{\"Count\": 1e2}", "Count: expected an integer"},
        {"{\"Count\": 2147483648}", "Count: integer out of range for 32 bits"},
        {"{\"Big\": 9223372036854775808}", "Big: integer out of range for 64 bits"},
        {"{\"Count\": \"3\"}", "Count: expected an integer, found a string"},
        {"{\"Flag\": 1}", "Flag: expected true or false"},
        {"{\"Amount\": \"abc\"}", "Amount: expected a number, found a string"},
        {"{\"Amount\": null}", "Amount: expected a number, found null"},
        {"{\"crc\": 5}", "crc: expected a string"},
        {"{\"Nested\": null}", "Nested: expected an object, found null"},
        {"{\"Nested\": {\"A\": true}}", "Nested.A: expected an integer"},
        {"{\"Items\": null}", "Items: expected an array, found null"},
        {"{\"Items\": [{}, null]}", "Items[1]: expected an object, found null"},
        {"{\"Items\": [{\"first\": \"x\"}]}", "Items[0].first: expected an integer"},
        {"{\"Fixed\": [1, 2]}", "Fixed: expected 3 elements, found 2"},
        {"{\"Fixed\": [1, 2, 3, 4]}", "Fixed: expected 3 elements, found 4"},
        {"{\"Map\": []}", "Map: expected an object, found an array"},
        {"{\"Map\": {\"x\": {}}}", "map key is not a 32-bit integer"},
        {"{\"Map\": {\"01\": {}}}", "map key is not a 32-bit integer"},
        {"{\"Map\": {\"4294967296\": {}}}", "map key is not a 32-bit integer"},
        {"{\"Map\": {\"1\": {\"B\": []}}}", "Map[\"1\"].B: expected a number"},
    };
    for (const auto& c : cases) {
        All a;
        try {
            pj::read_into(a, c.text);
            // Reached only if the reader did not throw, which would otherwise let the row pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const pj::ReadError& e) {
            // Only a part of the message is compared, so a row can leave out the offset or the
            // kind of value found.
            EXPECT_NE(std::string(e.what()).find(c.in_message), std::string::npos) << c.text << " gave: " << e.what();
        }
    }
}

TEST(Reader, DeepNestingIsAnErrorNotACrash) {
    // The nesting sits in an unknown member, which shows that the depth limit also holds for
    // values that are only skipped. The brackets are balanced, so depth is the only thing wrong
    // with the text.
    std::string deep = "{\"Unknown\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    All a;
    EXPECT_THROW(pj::read_into(a, deep), pj::ReadError);
    // 150 levels must still be accepted; a lower limit would fail here.
    std::string ok = "{\"Unknown\": " + std::string(150, '[') + std::string(150, ']') + "}";
    EXPECT_TRUE(pj::read_into(a, ok));
}

TEST(Reader, ErrorOffsetPointsAtTheValue) {
    All a;
    try {
        pj::read_into(a, "{\"Count\": true}");
        FAIL();
    } catch (const pj::ReadError& e) {
        // The offset counts from zero: the brace is 0, the quoted name takes 1 to 7, the colon is
        // 8, the space 9, and the value starts at 10.
        EXPECT_EQ(e.offset(), 10u);
        EXPECT_EQ(e.path(), "Count");
    }
}

// The lookup yields a pointer into the record itself, so writing through it changes the field, and
// it is valid only as long as the record lives. The name must match exactly and the type must be
// the field's own; otherwise the result is null.
TEST(Reader, MemberByName) {
    All a;
    int* count = pj::member_ptr<int>(a, "Count");
    ASSERT_NE(count, nullptr);
    *count = 12;
    EXPECT_EQ(a.Count, 12);
    EXPECT_EQ(pj::member_ptr<double>(a, "Count"), nullptr);  // wrong type
    EXPECT_EQ(pj::member_ptr<int>(a, "count"), nullptr);
    EXPECT_EQ(pj::member_ptr<double>(a, "Amount"), &a.Amount);
}

}  // namespace
