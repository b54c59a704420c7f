#pragma once
// Files, as the game uses them: whole-text reads and writes of UTF-8 text.
//
// Rules:
// - File::WriteAllText writes the bytes unchanged (no byte-order mark), atomically: a temporary
//   file beside the target, fsync, rename over the target, fsync of the folder. A crash leaves
//   either the old or the new file, never half of one.
// - Failures throw IOError naming the path.
// - GetLastWriteTime is local time at the current clock's offset.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"

namespace engine {

class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class File {
public:
    static bool Exists(const std::filesystem::path& path);
    static std::string ReadAllText(const std::filesystem::path& path);
    static void WriteAllText(const std::filesystem::path& path, const std::string& text);
    // Deleting a file that is not there is not an error.
    static void Delete(const std::filesystem::path& path);
    static DateTime GetLastWriteTime(const std::filesystem::path& path);
};

class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates missing parents too; an existing folder is fine.
    static void CreateDirectory(const std::filesystem::path& path);
};

}  // namespace engine
