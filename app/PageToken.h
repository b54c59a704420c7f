#pragma once
// The page's access token, kept in the data folder so that an open page, and its reload, get back
// into the game after the program restarts on the same folder and port.
//
// Rules:
// - "<data folder>/page-token" holds the token (64 hex digits), owner only like every file there.
// - A well-formed file is reused; a missing or malformed one, or `renew`, makes a new token and
//   writes it.
// - When the file cannot be written the new token still serves this run (with a note on stderr);
//   the next run then makes another.

#include <filesystem>
#include <string>

namespace tindrel::app {

inline constexpr const char* kPageTokenFile = "page-token";

std::string PageToken(const std::filesystem::path& dataFolder, bool renew);

}  // namespace tindrel::app
