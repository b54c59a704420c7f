// Chapter two's save readers, the current layout and the six older ones: any text holds no
// record of a layout or reads to one whose text reads back to the same bytes, so its checksum
// holds again.
#include <utility>

#include "Records.h"
#include "chapter_two/core/T2OldSaves.h"
#include "chapter_two/core/T2Save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tindrel2;
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::RequireRoundTrip<T2Save>(bytes, [](const T2Save& r) { return T2Save::Serialize(r); });
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (fuzz::RequireRoundTrip<T2OldSave<N + 1>>(
             bytes, [](const T2OldSave<N + 1>& r) { return T2OldSave<N + 1>::Serialize(r); }),
         ...);
    }
    (std::make_integer_sequence<int, 6>{});
    return 0;
}
