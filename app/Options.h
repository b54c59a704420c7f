#pragma once
// The program's own options (settings options are the settings layer's, see Settings.h):
//   --data DIR     persistent data folder (default: the engine's default folder)
//   --port N       page server port, 0 (default) for a free one
//   --listen ADDR  listen address (default 127.0.0.1)
//   --scene NAME   start in this scene instead of the start scene
//   --no-open      do not open a browser
//   --new-token    make a new page token (the one kept in the data folder stops working)
//   --assets DIR   assets folder (default: the source tree's, compiled in)
//   --web DIR      page folder (default: the source tree's, compiled in)
//   --help
// Each also takes the --opt=value form.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tindrel::app {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    int port = 0;
    std::string listen = "127.0.0.1";
    std::optional<std::string> scene;
    bool open = true;
    bool newToken = false;
    std::filesystem::path assets;
    std::filesystem::path web;
    bool help = false;
};

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws OptionsError naming the option that is unknown or lacks a valid value.
Options ParseOptions(const std::vector<std::string>& args, std::filesystem::path defaultAssets,
                     std::filesystem::path defaultWeb);
std::string UsageText();

}  // namespace tindrel::app
