// The remake's real scene on a fuzzed save. A text that reads as a record is written with its
// checksum, so the load check and the rules meet every value a record can hold; any other text
// is written as it is, for the damaged-file paths. Then three seconds of play, through the middle
// panel's tabs.
#include "engine/Clock.h"
#include "engine/Task.h"
#include "remake/core/TimeSystem.h"
#include "remake_statics.h"
#include "scenes/FuzzScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tindrel1EX;
    remake_test::ResetRemakeStatics();
    {
        fuzz::Program program;
        // No run reaches the network: the network time agrees with the device clock.
        TimeSystem::SetNetTimeSource(
            []() -> engine::Task<engine::DateTime> { co_return engine::Clock::Current().Now(); });
        fuzz::PutSave<MySave>(MySave::SavePath(), fuzz::Bytes(data, size));
        // The middle panel's other tabs.
        program.Play(
            "Tindrel1EX", 3,
            {"Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle2", "Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle3",
             "Canvas/MainPanel/MiddlePanel/Tabs/MiddleToggle4"});
    }
    remake_test::ResetRemakeStatics();
    TimeSystem::SetNetTimeSource(nullptr);
    return 0;
}
