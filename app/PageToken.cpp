/*
 * Gives the access token for a run: the kept one when its file is readable and well formed and no
 * new one is asked for, otherwise a fresh one that it tries to store.
 */
#include "app/PageToken.h"

#include <iostream>

#include "app/RequestGuard.h"
#include "engine/FileSystem.h"

namespace tindrel::app {

namespace {

// Accepts just the form NewToken() makes; capitals or a shorter text lead to a new token, not an
// error.
bool WellFormed(const std::string& token) {
    return token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string PageToken(const std::filesystem::path& dataFolder, bool renew) {
    const std::filesystem::path file = dataFolder / kPageTokenFile;
    if (!renew && engine::File::Exists(file)) {
        try {
            std::string kept = engine::File::ReadAllText(file);
            while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
            if (WellFormed(kept)) return kept;
        } catch (const engine::IOError&) {
            // Unreadable: replaced below like a malformed one.
        }
    }
    std::string token = NewToken();
    try {
        engine::File::WriteAllText(file, token + "\n");
    } catch (const engine::IOError& e) {
        std::cerr << "tindrel: the page token is not kept for the next start: " << e.what() << "\n";
    }
    return token;
}

}  // namespace tindrel::app
