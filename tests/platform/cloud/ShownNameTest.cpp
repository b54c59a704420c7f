// A store's name as a label shows it: whole when it fits the line, else cut with "…" so that it
// fits, whatever bytes the name holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/cloud/ShownName.h"

namespace {

using platform::cloud::ShownName;

std::string Repeat(const std::string& unit, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += unit;
    return out;
}

TEST(ShownName, NamesThatFitStayWholeLongerOnesAreCutToFitWithTheEllipsis) {
    const struct {
        std::string name;
        float ems;
        std::string shown;
    } cases[] = {
        {"", 16, ""},
        {"村长", 16, "村长"},
        {Repeat("村", 16), 16, Repeat("村", 16)},  // the longest nickname the dialog takes
        {Repeat("村", 17), 16, Repeat("村", 15) + "…"},
        {Repeat("村", 15) + "i", 16, Repeat("村", 15) + "i"},
        {Repeat("村", 15) + "ab", 16, Repeat("村", 15) + "…"},
        {Repeat("a", 28), 16, Repeat("a", 28)},
        {Repeat("a", 29), 16, Repeat("a", 26) + "…"},
        {Repeat("a", 5'000'000), 16, Repeat("a", 26) + "…"},
        {Repeat("长", 7), 7.5f, Repeat("长", 7)},
        {Repeat("长", 40), 7.5f, Repeat("长", 6) + "…"},
        {Repeat("W", 14), 7.5f, Repeat("W", 7) + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownName(c.name, c.ems), c.shown) << c.name.substr(0, 40) << " in " << c.ems;
}

TEST(ShownName, BrokenCharactersAreCutLikeAnyOther) {
    for (const std::string& name : {Repeat("\x80", 5'000'000), Repeat("\xE6", 40), Repeat("\xF0\x9F", 30)}) {
        const std::string shown = ShownName(name);
        EXPECT_LT(shown.size(), 64u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "…");
        EXPECT_EQ(shown.substr(0, shown.size() - 3), name.substr(0, shown.size() - 3));
    }
}

}  // namespace
