#pragma once
// Scene-level fuzz runs: one start of the program per input, on a fresh engine (fake clock, empty
// data folder, the log captured rather than printed) with every behaviour registered; the input
// becomes the variant's save, then the real scene plays a few seconds of game time.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Components.h"
#include "engine/FileSystem.h"
#include "engine/testing/EngineHarness.h"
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

    // The scene as the title opens it, then `seconds` of play in quarter-second frames.
    void Play(const char* scene, double seconds) {
        if (!harness_.LoadScene(scene)) std::abort();
        harness_.StepSeconds(seconds, 0.25f);
    }

private:
    engine::testing::EngineHarness harness_;
};

}  // namespace fuzz
