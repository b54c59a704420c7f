// Byte-exact layouts: the save checksums are taken over these texts.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace pj = platform::json;
using json_fixtures::All;
using json_fixtures::Inner;
using json_fixtures::Item;

namespace {

// Visits no field, which gives the writer an object without members.
struct Empty {
    template <class V>
    void visit(V&) {}
};

// Covers the default layout: two spaces per level, one member or element on each line, and empty
// lists and maps closed on the same line.
TEST(Layout, IndentedDefaultRecord) {
    const char* expected =
        "{\n"
        "  \"crc\": \"00000000\",\n"
        "  \"Note\": null,\n"
        "  \"Flag\": true,\n"
        "  \"Count\": 33,\n"
        "  \"Big\": 5000000000,\n"
        "  \"Ratio\": 0.1,\n"
        "  \"Amount\": 45987.0,\n"
        "  \"Nested\": {\n"
        "    \"A\": 7,\n"
        "    \"B\": 0.5,\n"
        "    \"C\": \"内\"\n"
        "  },\n"
        "  \"Items\": [],\n"
        "  \"Ints\": [],\n"
        "  \"Fixed\": [\n"
        "    0,\n"
        "    0,\n"
        "    0\n"
        "  ],\n"
        "  \"Doubles\": [],\n"
        "  \"Map\": {}\n"
        "}";
    // The positions checked below follow from the opening: the brace and newline take 0 and 1, the
    // indent 2 and 3, the quoted name 4 to 8, the colon and space 9 and 10, and the opening quote
    // 11.
    const std::string text = pj::write(All{});
    EXPECT_EQ(text, expected);
    // The checksum digits sit at characters 12 to 19, the comma after them at 21.
    EXPECT_EQ(text.substr(12, 8), "00000000");
    EXPECT_EQ(text[21], ',');
}

// Gives the indented and compact tests one shared record, so both expected texts describe the same
// values. Changing a value here means changing both texts.
All filled() {
    All a;
    a.Note = "备注";
    a.Flag = false;
    // The arguments go in constructor order, so the expected object has First 1 and Second 2.
    a.Items.emplace_back(2, "甲", 1);
    a.Ints = {-1, 2};
    // JSON has no number token for NaN, so it is expected as the quoted text "NaN"; 1e-5 is
    // expected in exponent form, 1E-05.
    a.Doubles = {std::numeric_limits<double>::quiet_NaN(), 1e-5};
    // Key 10 goes in before key 3, and the texts expect that order: the map writes its entries as
    // inserted, not sorted by number or text.
    a.Map.set(10, Inner{});
    a.Map.set(3, Inner{1, 2.0, ""});
    return a;
}

TEST(Layout, IndentedNestedListsAndMaps) {
    const char* expected =
        "{\n"
        "  \"crc\": \"00000000\",\n"
        "  \"Note\": \"备注\",\n"
        "  \"Flag\": false,\n"
        "  \"Count\": 33,\n"
        "  \"Big\": 5000000000,\n"
        "  \"Ratio\": 0.1,\n"
        "  \"Amount\": 45987.0,\n"
        "  \"Nested\": {\n"
        "    \"A\": 7,\n"
        "    \"B\": 0.5,\n"
        "    \"C\": \"内\"\n"
        "  },\n"
        "  \"Items\": [\n"
        "    {\n"
        "      \"First\": 1,\n"
        "      \"Second\": 2,\n"
        "      \"Name\": \"甲\",\n"
        "      \"Extra\": 0.0\n"
        "    }\n"
        "  ],\n"
        "  \"Ints\": [\n"
        "    -1,\n"
        "    2\n"
        "  ],\n"
        "  \"Fixed\": [\n"
        "    0,\n"
        "    0,\n"
        "    0\n"
        "  ],\n"
        "  \"Doubles\": [\n"
        "    \"NaN\",\n"
        "    1E-05\n"
        "  ],\n"
        "  \"Map\": {\n"
        "    \"10\": {\n"
        "      \"A\": 7,\n"
        "      \"B\": 0.5,\n"
        "      \"C\": \"内\"\n"
        "    },\n"
        "    \"3\": {\n"
        "      \"A\": 1,\n"
        "      \"B\": 2.0,\n"
        "      \"C\": \"\"\n"
        "    }\n"
        "  }\n"
        "}";
    EXPECT_EQ(pj::write(filled()), expected);
}

// The compact form has no white space between tokens, while number and string tokens stay the same
// as in the indented form.
TEST(Layout, CompactForm) {
    EXPECT_EQ(pj::write(filled(), pj::Layout::Compact),
              "{\"crc\":\"00000000\",\"Note\":\"备注\",\"Flag\":false,\"Count\":33,\"Big\":5000000000,"
              "\"Ratio\":0.1,\"Amount\":45987.0,\"Nested\":{\"A\":7,\"B\":0.5,\"C\":\"内\"},"
              "\"Items\":[{\"First\":1,\"Second\":2,\"Name\":\"甲\",\"Extra\":0.0}],\"Ints\":[-1,2],"
              "\"Fixed\":[0,0,0],\"Doubles\":[\"NaN\",1E-05],"
              "\"Map\":{\"10\":{\"A\":7,\"B\":0.5,\"C\":\"内\"},\"3\":{\"A\":1,\"B\":2.0,\"C\":\"\"}}}");
    // The compact form puts the checksum digits at characters 8 to 15, the quote after them at 16.
    const std::string text = pj::write(All{}, pj::Layout::Compact);
    // The prefix is eight characters long: brace, five for the quoted name, colon and opening
    // quote. That is why the digits start at 8.
    EXPECT_EQ(text.substr(0, 8), "{\"crc\":\"");
    EXPECT_EQ(text[16], '"');
}

// This layout indents by four spaces per level, against two in the default one.
TEST(Layout, EngineUtilityForm) {
    EXPECT_EQ(pj::write(Inner{}, pj::Layout::EngineUtility), "{\n    \"A\": 7,\n    \"B\": 0.5,\n    \"C\": \"内\"\n}");
    All a;
    a.Ints = {4};
    const std::string text = pj::write(a, pj::Layout::EngineUtility);
    // The search text starts with a newline, so the member must be indented by exactly four spaces
    // and its element by eight, not merely by at least that many.
    EXPECT_NE(text.find("\n    \"Ints\": [\n        4\n    ],\n"), std::string::npos) << text;
}

TEST(Layout, StringEscapes) {
    // The input with a zero byte is built with an explicit length of 3, as a plain literal would
    // end at its first byte. The literals with \xFF and \xBD are split before the letter b because
    // b is a hex digit and would be taken into the escape.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain 中文 ünï", "\"plain 中文 ünï\""},
        {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"\x7f", "\"\x7f\""},                          // DEL is no C0 control: raw
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},  // beyond U+FFFF: raw
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},                                       // a byte that is no UTF-8: U+FFFD
        {"\xE4\xB8", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a cut character
    };
    // Each input is written as a top-level string, so the expected text includes the surrounding
    // quotes.
    for (const auto& c : cases) EXPECT_EQ(pj::write(c.in), c.out) << c.in;
}

TEST(Layout, EmptyRecordAndTopLevelValues) {
    EXPECT_EQ(pj::write(Empty{}), "{}");
    EXPECT_EQ(pj::write(std::vector<int>{}), "[]");
    // The inner empty list stays on one line at its own indent, while its filled neighbour opens a
    // further level.
    EXPECT_EQ(pj::write(std::vector<std::vector<int>>{{}, {1}}), "[\n  [],\n  [\n    1\n  ]\n]");
    EXPECT_EQ(pj::write(std::optional<std::string>{}), "null");
}

}  // namespace
