// The V2 prototype's real scene on a fuzzed save: a text that reads as a record is written with
// its checksum, any other as it is; then three seconds of its clock.
#include "scenes/FuzzScene.h"
#include "v2_statics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TindrelV2;
    v2_test::ResetV2Statics();
    {
        fuzz::Program program;
        fuzz::PutSave<V2Save>(V2Save::SavePath(), fuzz::Bytes(data, size));
        program.Play("TindrelV2", 3);
    }
    v2_test::ResetV2Statics();
    return 0;
}
