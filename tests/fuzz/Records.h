#pragma once
// What the fuzz targets share about texts and records.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The record the file bytes hold, decoded as the loaders decode them; false when they hold none.
template <class Record>
bool ReadRecord(Record& record, std::string_view bytes) {
    try {
        return platform::json::read_into(record, platform::json::decode_file_text(bytes));
    } catch (const platform::json::ReadError&) {
        return false;
    }
}

// Bytes that hold a record read to one whose text reads back to the same text, so a checksum
// computed over it passes again at the next start.
template <class Record, class Write>
void RequireRoundTrip(std::string_view bytes, Write write) {
    Record record;
    if (!ReadRecord(record, bytes)) return;
    const std::string first = write(record);
    Record back;
    if (!platform::json::read_into(back, first)) std::abort();
    if (write(back) != first) std::abort();
}

}  // namespace fuzz
