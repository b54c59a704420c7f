// The remake save's reader: any text fails with ReadError or reads to a record whose indented
// text reads back to the same bytes (so a checksum that passed passes again).
#include "Records.h"
#include "remake/core/MySave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tindrel1EX::MySave;
    fuzz::RequireRoundTrip<MySave>(fuzz::Bytes(data, size), [](const MySave& r) { return MySave::Serialize(r); });
    return 0;
}
