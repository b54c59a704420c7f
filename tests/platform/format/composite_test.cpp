// Composite format strings: placeholders, escapes, alignment, argument kinds and errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/format/Format.h"

namespace {

using platform::format::Format;
using platform::format::FormatError;
using platform::format::UnescapeBraces;

// Arguments can be used out of order or twice: "{1}{0}{1}" with "a" and "b" gives "bab". In
// "{{{0}}}" the first pair is a literal brace; the placeholder has no spec, so the next closing
// brace ends it and the last pair is a literal again.
TEST(Composite, PlaceholdersEscapesAndArgumentKinds) {
    EXPECT_EQ(Format("Tindrel{0}年{1}月{2}日{3}时      在线{4:P0}", 1, 1, 1, 0, 1.0),
              "Tindrel1年1月1日0时      在线100%");
    EXPECT_EQ(Format("{0:D2}-{1:D2} {2:D2}:{3:D2} {4}\n", 7, 3, 9, 5, "出发"), "07-03 09:05 出发\n");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0}", std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Format("{0}|{1}", 1.5, 1.5f), "1.5|1.5");
}

// A numeric spec on a text argument is skipped, not rejected, so texts already formatted, such as
// "1.5万", can fill a numeric placeholder.
TEST(Composite, StringsIgnoreTheirSpecAndNullIsEmpty) {
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0:0.00}]", std::string("1.5万")), "[1.5万]");
    EXPECT_EQ(Format("[{0:P}]", "x"), "[x]");
    EXPECT_EQ(Format("[{0}]", none), "[]");
    EXPECT_EQ(Format("[{0}]", nullptr), "[]");
    EXPECT_EQ(Format("[{0}]", std::string_view("视图")), "[视图]");
}

// Width counts UTF-16 units, not bytes: "万万" takes six UTF-8 bytes but two units, so width 3 adds
// one space. A positive width pads on the left, a negative one on the right, and a text wider than
// its field is never cut.
TEST(Composite, AlignmentPadsByUtf16Units) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0 , 4 :0.#}]", 1.25), "[ 1.3]");
    EXPECT_EQ(Format("[{0,3}]", "万万"), "[ 万万]");
    EXPECT_EQ(Format("[{0,1}]", 12345), "[12345]");
}

TEST(Composite, BracesInsideTheSpec) {
    // Once a spec has begun, a doubled closing brace belongs to it: the spec here is "0}" and only
    // the third brace ends the placeholder.
    EXPECT_EQ(Format("{0:0}}}", 5), "5}");
    EXPECT_EQ(Format("{0:{{0}}}", 5), "{5}");
}

TEST(Composite, MalformedFormatsThrow) {
    // "{0:0}}" fails because its last two braces read as an escaped one inside the spec, which
    // leaves the placeholder open. Spaces may follow the index but not precede it, hence "{ 0}".
    for (const char* f : {"{", "}", "a}b", "{0", "{0:", "{0:0", "{a}", "{-1}", "{ 0}", "{0,}", "{0,-}", "{0,5", "{0 x}",
                          "{0:0{}", "{0:0}}", "{{0}"}) {
        EXPECT_THROW(Format(f, 1), FormatError) << f;
    }
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
    // An index too big for 32 bits must throw as well, not wrap round to an argument that exists.
    EXPECT_THROW(Format("{99999999999}", 1), FormatError);
    // The exception is caught by hand because its message matters too: it has to quote the whole
    // format string.
    try {
        Format("第{0}天{", 3);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("第{0}天{"), std::string::npos);
    }
}

// Pairs collapse from left to right and an unpaired brace stays, so "{{{" becomes "{{" and "{0}"
// comes through untouched.
TEST(Composite, UnescapeBracesNeverThrows) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"平常的话", "平常的话"}, Case{"a{{b}}c", "a{b}c"}, Case{"{", "{"}, Case{"}", "}"},
          Case{"{{{", "{{"}, Case{"}}}}", "}}"}, Case{"{0}", "{0}"}, Case{"名字{坏}", "名字{坏}"}, Case{"}{", "}{"}}) {
        EXPECT_EQ(UnescapeBraces(c.in), c.out) << c.in;
    }
}

}  // namespace
