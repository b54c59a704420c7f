#pragma once
// Things a reader may meet where it expects a file: a link to an endless device, a FIFO nobody
// writes, a folder, and a file one byte over the reader's cap (sparse, so made at once). Tests of
// every reader run through them; each must be refused promptly, by name.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

enum class BadFile { LinkToDevZero, Fifo, Folder, OverCap };

struct BadFileCase {
    BadFile kind;
    const char* name;
    const char* why;  // what ReadAllText's message says about it
};

const std::vector<BadFileCase>& BadFiles();

// Puts the bad file at `at` (its folder is made); OverCap makes a file of capBytes + 1 bytes.
void MakeBadFile(BadFile kind, const std::filesystem::path& at, std::size_t capBytes = 0);

}  // namespace engine::testing
