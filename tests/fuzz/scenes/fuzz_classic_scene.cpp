// The classic chapter's real scene (rules and interface) on a fuzzed save: its file carries no
// checksum, so the text is the file. Three seconds of play: three ticks and their redraws.
#include "classic/rules/Main.h"
#include "classic/rules/SingleSave.h"
#include "scenes/FuzzScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tindrel1;
    const auto reset = [] {
        SingleSave::Instance.reset();
        Main::SaveCheck = true;
        Main::ResetCloudCheckForTests();
    };
    reset();
    {
        fuzz::Program program;
        fuzz::PutFile(SingleSave::Path(), fuzz::Bytes(data, size));
        program.Play("Tindrel1", 3);
    }
    reset();
    return 0;
}
