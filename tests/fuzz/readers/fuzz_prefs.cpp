// The preference store's reader: any prefs.json gives a store that answers every key and takes
// a write (a file it cannot use is kept aside), on a fresh engine and data folder per input.
#include "Records.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::testing::EngineHarness harness;
    engine::File::WriteAllText(harness.dataPath() / "prefs.json", std::string(fuzz::Bytes(data, size)));
    (void)engine::PlayerPrefs::GetString("nickname");
    (void)engine::PlayerPrefs::GetString("objectId");
    (void)engine::PlayerPrefs::GetInt("CheckYinsi");
    (void)engine::PlayerPrefs::HasKey("settoggleT0");
    engine::PlayerPrefs::SetInt("CheckYinsi", 1);
    if (engine::PlayerPrefs::GetInt("CheckYinsi") != 1) std::abort();
    return 0;
}
