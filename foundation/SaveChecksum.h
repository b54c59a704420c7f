#pragma once
// The checksum text of a save and its test, shared by the checked saves (the remake's, the V2
// world, chapter two's current and older layouts).
//
// - The checksum is ToCRC16 of the record's text from the character after the stored digits'
//   place: an indented text ("{\n  \"crc\": \"dddddddd\",") from character 21, the comma after the
//   closing quote; a compact one ("{\"crc\":\"dddddddd\"") from character 16, the closing quote.
//   Characters are counted in UTF-16 units, as the texts are.
// - A save passes when its stored text equals the checksum computed over it ("CRC校验通过"), or
//   equals the text configured to stand in for it ("作弊码CRC"); otherwise three lines are logged:
//   "存档校验失败，文件已被修改", "文件计算CRC为：" + computed, "保存文本CRC为：" + stored.
// - The stand-in text comes from a setting: none when unset; a value that is not exactly 8
//   characters is refused with an error naming the setting. The text itself is never logged.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

enum class SaveLayout { Indented, Compact };

// Where the checked text of a save in that layout starts.
constexpr std::size_t kCheckedFrom(SaveLayout layout) { return layout == SaveLayout::Indented ? 21 : 16; }

// The 8-digit checksum text of a save's text in that layout.
std::string SaveChecksumOf(std::string_view text, SaveLayout layout);

class AcceptedChecksum {
public:
    // False, keeping what was there, for a text that is not 8 characters.
    bool Set(const std::string& text);
    void Clear() { text_.reset(); }
    // Takes a setting's value (none when unset).
    void Configure(const std::optional<std::string>& value, std::string_view setting);
    bool Accepts(const std::string& stored) const { return text_ && stored == *text_; }

private:
    std::optional<std::string> text_;
};

// True when the save passes; logs the lines above.
[[nodiscard]] bool TestSaveChecksum(const std::string& stored, const std::string& computed,
                                    const AcceptedChecksum& accepted);

}  // namespace foundation
