// The checksum text.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Pallurmono.h"

using foundation::Pallurmono;

namespace {

TEST(Checksum, TextVectors) {
    struct Case {
        std::string text;
        std::string checksum;
    };
    const Case cases[] = {
        {"abc", "00008773"},                             // register 0x5749: bytes 87, 73
        {"", "00000000"},                                // empty input gives {0, 0}, not 0xFFFF
        {"123456789", "00007555"},                       // the published check value 0x4B37
        {"村庄", "00201181"},                            // over the UTF-8 bytes: 0xC9B5
        {"第一章重制", "00176169"}, {"ac", "00009104"},  // high byte 9 written without padding
        {"aad", "00001018"},                             // low byte 8 written without padding
        {"acd", "00000059"},                             // both bytes one digit
    };
    for (const Case& c : cases) EXPECT_EQ(Pallurmono::ToCRC16(c.text), c.checksum) << c.text;
}

TEST(Checksum, BytesHighFirst) {
    const std::vector<std::uint8_t> abc{'a', 'b', 'c'};
    EXPECT_EQ(Pallurmono::CRC16(abc), (std::array<std::uint8_t, 2>{0x57, 0x49}));
    EXPECT_EQ(Pallurmono::CRC16({}), (std::array<std::uint8_t, 2>{0, 0}));
    // A single zero byte is not empty input.
    const std::vector<std::uint8_t> zero{0};
    EXPECT_EQ(Pallurmono::CRC16(zero), (std::array<std::uint8_t, 2>{0x40, 0xBF}));
    // A Chinese character contributes its three UTF-8 bytes.
    const std::string village = "村";
    ASSERT_EQ(village.size(), 3u);
    const std::vector<std::uint8_t> bytes(village.begin(), village.end());
    const auto direct = Pallurmono::CRC16(bytes);
    const std::string text = std::to_string(direct[0]) + std::to_string(direct[1]);
    EXPECT_EQ(Pallurmono::ToCRC16(village), std::string(8 - text.size(), '0') + text);
}

}  // namespace
