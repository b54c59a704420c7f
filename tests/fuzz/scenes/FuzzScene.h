#pragma once
// Scene-level fuzz runs: one start of the program per input, on a fresh engine (fake clock, empty
// data folder, the log captured rather than printed) with every behaviour registered; the input
// becomes the variant's save, then the real scene plays a few seconds of game time.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Components.h"
#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Controls.h"
#include "engine/ui/testing/UiDriver.h"
#include "Records.h"

namespace fuzz {

inline void PutFile(const std::filesystem::path& file, std::string_view text) {
    engine::Directory::CreateDirectory(file.parent_path());
    engine::File::WriteAllText(file, std::string(text));
}

// A record written with its own checksum, as the game writes it.
template <class Record>
std::string Checked(Record record) {
    record.crc = Record::ComputeCrc(record);
    return Record::Serialize(record);
}

// The save as the scene finds it: a text that reads as a Record is written with its checksum, so
// the load check passes it on to the rules with its values; any other text is written as it is.
template <class Record>
void PutSave(const std::filesystem::path& file, std::string_view text) {
    Record record;
    PutFile(file, ReadRecord(record, text) ? Checked(record) : std::string(text));
}

class Program {
public:
    Program() { tindrel::app::RegisterAllComponents(); }
    engine::testing::EngineHarness& harness() { return harness_; }

    // The scene as the title opens it; after its first frame the player taps the buttons and
    // switches on the toggles at `taps` that are there (panels that draw the record's values only
    // when open), a frame each; then `seconds` of play in quarter-second frames.
    void Play(const char* scene, double seconds, const std::vector<std::string>& taps = {}) {
        if (!harness_.LoadScene(scene)) std::abort();
        harness_.Step(1, 0.0f);
        for (const std::string& path : taps) {
            engine::GameObject* at = harness_.Find(path);
            if (at && at->GetComponent<engine::ui::Button>()) (void)ui_.TryPress(path);
            else if (at && at->GetComponent<engine::ui::Toggle>()) (void)ui_.TrySetToggle(path, true);
            harness_.Step(1, 0.0f);
        }
        harness_.StepSeconds(seconds, 0.25f);
    }

private:
    engine::testing::EngineHarness harness_;
    engine::ui::testing::UiDriver ui_{harness_};
};

}  // namespace fuzz
