// A store's name as a label shows it: whole up to 16 characters, longer ones cut with "…",
// whatever bytes the name holds.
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

TEST(ShownName, ShortNamesStayWholeLongOnesAreCutAtSixteenCharacters) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"村长", "村长"},
      {Repeat("a", 16), Repeat("a", 16)},
      {Repeat("村", 16), Repeat("村", 16)},
      {Repeat("a", 17), Repeat("a", 16) + "…"},
      {Repeat("村", 17), Repeat("村", 16) + "…"},
      {Repeat("😀", 20), Repeat("😀", 16) + "…"},  // four bytes each
      {Repeat("村", 15) + "ab", Repeat("村", 15) + "a…"},
      {Repeat("a", 5'000'000), Repeat("a", 16) + "…"},
      {Repeat("\x80", 5'000'000), Repeat("\x80", 16) + "…"},  // stray continuation bytes
      {Repeat("\xE6", 40), Repeat("\xE6", 16) + "…"},           // lead bytes with nothing after
  };
  for (const auto& c : cases) EXPECT_EQ(ShownName(c.name), c.shown) << c.name.substr(0, 40);
}

}  // namespace
