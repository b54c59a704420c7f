// The classic chapter's real scene (rules and interface) on a fuzzed save: its file carries no
// checksum, so the text is the file. Three seconds of play (three ticks and their redraws) through
// its main tabs.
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
        // Every main tab once, back to the first.
        program.Play("Tindrel1", 3,
                     {"Canvas1/PMain/Middle/Toggle1", "Canvas1/PMain/Middle/Toggle2", "Canvas1/PMain/Middle/Toggle3",
                      "Canvas1/PMain/Middle/Toggle4", "Canvas1/PMain/Middle/Toggle0"});
    }
    reset();
    return 0;
}
