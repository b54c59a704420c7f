// The settings file's reader: any file starts the program with settings or stops it with a
// SettingsError, never anything else, and never rewrites the file.
#include <unistd.h>

#include "Records.h"
#include "engine/FileSystem.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tindrel-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    const std::filesystem::path file = folder / "settings.json";
    const std::string text(fuzz::Bytes(data, size));
    engine::File::WriteAllText(file, text);
    try {
        const platform::settings::Settings settings = platform::settings::LoadOrCreate(file);
        (void)settings.DescribeForLog();
    } catch (const platform::settings::SettingsError&) {}
    if (engine::File::ReadAllText(file) != text) std::abort();
    return 0;
}
