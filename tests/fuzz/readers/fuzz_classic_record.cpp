// The classic save's reader: any text holds no record or reads to one whose text (the engine
// utility's layout, as the chapter writes it) reads back to the same bytes.
#include "Records.h"
#include "classic/rules/SingleSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tindrel1::SingleSave;
    fuzz::RequireRoundTrip<SingleSave>(fuzz::Bytes(data, size),
                                       [](const SingleSave& r) { return SingleSave::Serialize(r); });
    return 0;
}
