/*
 * Computes a save's checksum and decides whether a stored one is acceptable, either by matching or
 * by equalling one configured extra value.
 */
#include "foundation/SaveChecksum.h"

#include "engine/Debug.h"
#include "foundation/Pallurmono.h"
#include "platform/format/Convert.h"

namespace foundation {

using engine::Debug;

std::string SaveChecksumOf(std::string_view text, SaveLayout layout) {
    // The layout decides how many leading UTF-16 units stay outside the checksum.
    return Pallurmono::ToCRC16(platform::format::Utf16DropPrefix(text, kCheckedFrom(layout)));
}

bool AcceptedChecksum::Set(const std::string& text) {
    // A refused text leaves the previous value in place.
    if (platform::format::Utf16Length(text) != 8) return false;
    text_ = text;
    return true;
}

void AcceptedChecksum::Configure(const std::optional<std::string>& value, std::string_view setting) {
    // Cleared first, so an absent or refused setting leaves no older value accepted.
    Clear();
    if (value && !Set(*value)) Debug::LogError("设置 " + std::string(setting) + " 不是8个字符，未采用");
}

bool TestSaveChecksum(const std::string& stored, const std::string& computed, const AcceptedChecksum& accepted) {
    if (stored == computed) {
        Debug::Log("CRC校验通过");
        return true;
    }
    if (accepted.Accepts(stored)) {
        Debug::Log("作弊码CRC");
        return true;
    }
    Debug::Log("存档校验失败，文件已被修改");
    Debug::Log("文件计算CRC为：" + computed);
    Debug::Log("保存文本CRC为：" + stored);
    return false;
}

}  // namespace foundation
