// The V2 save's reader: any text holds no record or reads to one whose text reads back to the
// same bytes, so its checksum holds again.
#include "Records.h"
#include "v2_prototype/V2Save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using TindrelV2::V2Save;
    fuzz::RequireRoundTrip<V2Save>(fuzz::Bytes(data, size), [](const V2Save& r) { return V2Save::Serialize(r); });
    return 0;
}
