// The remake save's reader: any text fails with ReadError or reads to a record whose indented
// text reads back to the same bytes (so a checksum that passed passes again).
#include <cstdlib>

#include "platform/json/Json.h"
#include "remake/core/MySave.h"

namespace pj = platform::json;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text = pj::decode_file_text(std::string_view(reinterpret_cast<const char*>(data), size));
    Tindrel1EX::MySave record;
    try {
        if (!pj::read_into(record, text)) return 0;
    } catch (const pj::ReadError&) {
        return 0;
    }
    const std::string first = pj::write(record);
    Tindrel1EX::MySave back;
    if (!pj::read_into(back, first)) std::abort();
    if (pj::write(back) != first) std::abort();
    return 0;
}
