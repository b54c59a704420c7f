#pragma once
// Files, as the game uses them: whole-text reads and writes of UTF-8 text.
//
// Rules:
// - File::WriteAllText writes the bytes unchanged (no byte-order mark), atomically: a temporary
//   file beside the target, fsync, rename over the target, fsync of the folder. A crash leaves
//   either the old or the new file, never half of one.
// - Everything created here is for its owner only: files 0600, folders 0700.
// - A write interrupted by a crash can leave its temporary file "<target>.tmp-<pid>-<n>";
//   RemoveStaleTemporaries clears those of processes that are gone from a folder and its
//   direct subfolders (the data folder does it when first used).
// - Failures throw IOError naming the path and the error of the call that failed.
// - ReadAllText reads only a regular file (a link to one is fine) of at most maxBytes; anything
//   else at the path (a folder, a FIFO, a device) is refused without waiting on it, and so is a
//   larger file, each with an IOError saying why.
// - Exists is true for anything at the path but a folder, so that a reader meets what is there
//   and refuses it by name rather than taking the path for free.
// - GetLastWriteTime is local time at the current clock's offset.
// - MoveAside keeps a file out of the way under a name that no file has yet, in the same folder:
//   "<stem>.<what>-<YYYYMMDD-HHMMSS>[-n]<extension>" at the current clock's local time.

#include <cstddef>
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
    // The largest text ReadAllText takes unless told otherwise: far above any save or asset.
    static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

    static bool Exists(const std::filesystem::path& path);
    static std::string ReadAllText(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);
    // For files opened by other means (a database): throws the IOError ReadAllText would give for
    // anything at the path that is not a regular file; nothing there is fine.
    static void RequireRegularOrAbsent(const std::filesystem::path& path);
    static void WriteAllText(const std::filesystem::path& path, const std::string& text);
    // Deleting a file that is not there is not an error.
    static void Delete(const std::filesystem::path& path);
    static DateTime GetLastWriteTime(const std::filesystem::path& path);
    // Removes stale temporary files of WriteAllText; returns how many. Never throws.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    // The name MoveAside would give the file now (for a copy kept beside it).
    static std::filesystem::path AsideName(const std::filesystem::path& path, const std::string& what);
    // Returns the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, const std::string& what);
};

class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates missing parents too (0700); an existing folder is fine and keeps its mode.
    static void CreateDirectory(const std::filesystem::path& path);
};

}  // namespace engine
