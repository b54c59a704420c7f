// Every row of the recorded runtime texts must come out the same.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/format/Format.h"

namespace {

using platform::format::Format;

// Works in one pass, so an escaped backslash followed by "t" stays a backslash and a "t" and is
// not read again as a tab. Other escaped characters stand for themselves, and a lone backslash at
// the end is kept.
std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Empty columns are kept, also at the end of the line: three tabs always give four columns, which
// the row check relies on when a spec or text is empty.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cols;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cols.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cols;
        start = tab + 1;
    }
}

// The format specifier goes into a composite format, so its braces are doubled.
std::string Placeholder(const std::string& spec) {
    if (spec.empty()) return "{0}";
    std::string escaped;
    for (char c : spec) {
        escaped += c;
        // Without the doubling a brace in the spec would end the placeholder early: the spec "0}"
        // has to become "{0:0}}}".
        if (c == '{' || c == '}') escaped += c;
    }
    return "{0:" + escaped + "}";
}

// Reads the hex digits after the "@", so the test gets the exact bits and no decimal parsing can
// shift the value. With no "@", npos + 1 wraps to 0 and the whole text is read as hex.
std::uint64_t Bits(const std::string& value) {
    const std::size_t at = value.find('@');
    return std::stoull(value.substr(at + 1), nullptr, 16);
}

// Fields are taken at fixed positions, so each must be zero-padded; the separators are not
// checked.
engine::DateTime ParseDateTime(const std::string& v) {  // yyyy-MM-ddTHH:mm:ss
    return engine::DateTime(std::stoi(v.substr(0, 4)), std::stoi(v.substr(5, 2)), std::stoi(v.substr(8, 2)),
                            std::stoi(v.substr(11, 2)), std::stoi(v.substr(14, 2)), std::stoi(v.substr(17, 2)));
}

TEST(FormatVectors, EveryRowMatchesTheRuntime) {
    // The directory macro must be a string literal, as it is joined to the file name at compile
    // time.
    std::ifstream in(TINDREL_TESTDATA_DIR "/format-vectors.tsv");
    ASSERT_TRUE(in) << "cannot open format-vectors.tsv";
    std::string line;
    std::getline(in, line);  // header
    int rows = 0;
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty()) continue;
        // Splitting comes before unescaping; the other way round, an escaped tab inside a field
        // would split it in two.
        const auto cols = SplitTabs(line);
        ASSERT_EQ(cols.size(), 4u) << "line " << lineNo;
        const std::string& type = cols[0];
        const std::string value = Unescape(cols[1]);
        const std::string spec = Unescape(cols[2]);
        const std::string expected = Unescape(cols[3]);
        const std::string fmt = Placeholder(spec);
        std::string actual;
        if (type == "double") actual = Format(fmt, std::bit_cast<double>(Bits(value)));
        else if (type == "float") actual = Format(fmt, std::bit_cast<float>(static_cast<std::uint32_t>(Bits(value))));
        else if (type == "int") actual = Format(fmt, std::stoi(value));
        else if (type == "string") actual = Format(fmt, value);
        else if (type == "datetime") actual = Format(fmt, ParseDateTime(value));
        else FAIL() << "unknown type " << type << " on line " << lineNo;
        EXPECT_EQ(actual, expected) << "line " << lineNo << ": " << type << " " << value << " \"" << spec << "\"";
        ++rows;
    }
    // Without a minimum, a file with only its header would pass, because the loop would compare
    // nothing.
    EXPECT_GE(rows, 500);
}

}  // namespace
