/*
 * Reads, replaces and tidies files for the data folder on POSIX calls, reporting failures as
 * IOError with the path and the system's reason. WriteAllText writes a temporary file beside the
 * target and renames it over the target, so a reader sees the old text or the new one.
 * RemoveStaleTemporaries recognises leftovers by the process id in that name, so both functions
 * depend on the same name pattern. ReadAllText accepts regular files up to a byte limit, and
 * AsideName and MoveAside keep an unwanted file under a free name.
 */
#include "engine/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/Clock.h"

namespace engine {

namespace {

// The default argument reads errno at the moment of the call. Pass the saved error instead when
// other system calls have run since the failure.
std::string Why(const std::string& what, const std::filesystem::path& path, int error = errno) {
    return what + " \"" + path.string() + "\": " + std::strerror(error);
}

// Files and folders of the data folder are for their owner only.
constexpr mode_t kFileMode = 0600;
// Folders need the execute bit, without which their owner could not enter them.
constexpr mode_t kFolderMode = 0700;

// WriteAllText's temporary files are "<target>.tmp-<pid>-<n>"; the pid, when the name is one.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // The last match counts, so a target whose own name contains ".tmp-" still works. For
    // "save.json.tmp-1234-0" the mark is at 9, the rest is "1234-0", the dash is at 4 and the
    // result is 1234.
    const auto at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::string rest = name.substr(at + 5);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return std::nullopt;
    const auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    // Both parts must be plain digits. At most nine digits are taken for the pid, which keeps the
    // number within a 32-bit pid_t.
    if (!digits(std::string_view(rest).substr(0, dash)) || !digits(std::string_view(rest).substr(dash + 1)) || dash > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// A temporary file is stale when the process that wrote it is gone, or is this one (whose writes
// finish inside WriteAllText, on the thread that also clears).
bool Stale(pid_t owner) {
    if (owner == ::getpid()) return true;
    // Signal 0 sends nothing and just checks whether the process exists. Any error other than
    // ESRCH, such as a missing permission, means that the owner may be alive, so the file is kept.
    // Pid 0 addresses the caller's own process group, where the call succeeds, so that file is
    // kept too.
    return ::kill(owner, 0) != 0 && errno == ESRCH;
}

// What a non-regular file is, for the message that refuses it.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Returns the error and leaves the throwing to the caller.
IOError NotRegular(const std::filesystem::path& path, mode_t mode) {
    return IOError("Cannot read \"" + path.string() + "\": it is " + KindOf(mode) + ", not a regular file");
}

// Makes a rename in this folder last through a power loss. Failures are ignored because the new
// file is already in place by then. An empty path means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    struct stat st {};
    // Follows symbolic links, so a link to nothing counts as absent. FIFOs and devices count as
    // existing, since folders alone are excluded.
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string File::ReadAllText(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK opening a FIFO would wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw IOError(Why("Cannot open", path));
    // Closes the descriptor on each return and throw below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the open descriptor and not the path, so the answer is about the very file that will be
    // read, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw IOError(Why("Cannot read", path));
    if (!S_ISREG(st.st_mode)) throw NotRegular(path, st.st_mode);
    const auto tooLarge = [&] {
        return IOError("Cannot read \"" + path.string() + "\": it is larger than " + std::to_string(maxBytes) +
                       " bytes");
    };
    // Refuses an oversized file before memory for its text is taken.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) throw tooLarge();
    // The size may change while reading; never take more than the cap.
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t have = 0;
    for (;;) {
        // A full buffer does not prove the end of the file, so it grows and reads on until read
        // returns 0. A file of 100 bytes fills its 100, grows to 4096 and then sees the end.
        // Growth stops at one byte over the cap: with a cap of 10 the buffer ends at 11, and
        // filling that extra byte shows that the file is too large.
        if (have == text.size()) {
            if (text.size() > maxBytes) throw tooLarge();
            text.resize(std::min(maxBytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IOError(Why("Cannot read", path));
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > maxBytes) throw tooLarge();
    // Cuts the unused zero bytes left by the growth.
    text.resize(have);
    return text;
}

// Throws for a folder, FIFO, device or socket. A path that cannot be looked up counts as absent.
void File::RequireRegularOrAbsent(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw NotRegular(path, st.st_mode);
}

void File::WriteAllText(const std::filesystem::path& path, const std::string& text) {
    // Gives each write of this process its own temporary name, also when threads write at the same
    // time.
    static std::atomic<unsigned> counter{0};
    // Placed beside the target, because rename cannot cross file systems.
    const std::filesystem::path temp =
        path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) throw IOError(Why("Cannot write", path));
    // Each failing call's own error is reported: a later call may change errno.
    int error = 0;
    if (::fchmod(fd, kFileMode) != 0) error = errno;  // a leftover file of that name keeps its mode
    const char* data = text.data();
    std::size_t left = text.size();
    // One write may take just part of the text, so the loop moves on by what was taken. An
    // interrupted call is repeated; another error is stored and ends the loop through its
    // condition.
    while (error == 0 && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno != EINTR) error = errno;
            continue;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The text must reach the disk before the rename. Otherwise a crash could leave the new name
    // pointing at an empty or partial file.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Closed even after an error, but an earlier error is the one that is kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    // On these failures the target still holds its old content, and the temporary file is removed.
    if (error != 0) {
        ::unlink(temp.c_str());
        throw IOError(Why("Cannot write", path, error));
    }
    SyncFolder(path.parent_path());
}

int File::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    // Handles the files of one folder without going deeper. Folders that cannot be read are
    // skipped.
    const auto clear = [&](const std::filesystem::path& dir) {
        for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec)) {
            std::error_code kind;
            // is_regular_file follows links, so links need their own test to be left alone.
            if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
            const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string());
            if (owner && Stale(*owner) && ::unlink(it->path().c_str()) == 0) ++removed;
        }
        // The outer loop below shares this error code; left set, it would end the loop after the
        // first unreadable subfolder.
        ec.clear();
    };
    clear(folder);
    // The saves sit one folder down; deeper folders are not the game's.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind)) clear(it->path());
    }
    return removed;
}

void File::Delete(const std::filesystem::path& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw IOError(Why("Cannot delete", path));
}

DateTime File::GetLastWriteTime(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw IOError(Why("Cannot read the time of", path));
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    // Ticks are 100 ns long, hence the division: 250,000,000 ns give 2,500,000 ticks.
    const std::int64_t ticks = kUnixEpochTicks +
                               static_cast<std::int64_t>(st.st_mtim.tv_sec) * TimeSpan::TicksPerSecond +
                               st.st_mtim.tv_nsec / 100;
    return DateTime::FromTicks(ticks) + TimeSpan::FromSeconds(Clock::Current().UtcOffsetSeconds());
}

// Only picks a name and creates nothing. "save.json" with what = "bad" gives
// "save.bad-<stamp>.json"; if that is taken, "-2", "-3" and so on follow the stamp.
std::filesystem::path File::AsideName(const std::filesystem::path& path, const std::string& what) {
    const DateTime now = Clock::Current().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = path.stem().string() + "." + what + "-" + stamp;
    const std::string extension = path.extension().string();
    std::error_code ec;
    auto taken = [&ec](const std::filesystem::path& p) {
        // Looks at the link itself, so a link that points nowhere still counts as taken.
        return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
    };
    std::filesystem::path aside = path.parent_path() / (base + extension);
    for (int n = 2; taken(aside); ++n) aside = path.parent_path() / (base + "-" + std::to_string(n) + extension);
    return aside;
}

// Returns the new path, so the caller can report where the file went. The file stays in its
// folder.
std::filesystem::path File::MoveAside(const std::filesystem::path& path, const std::string& what) {
    const std::filesystem::path aside = AsideName(path, what);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) throw IOError("Cannot move \"" + path.string() + "\" aside: " + ec.message());
    return aside;
}

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    // An empty path or an existing folder is fine and returns at once; an existing folder keeps
    // its mode.
    if (path.empty() || Exists(path)) return;
    const std::filesystem::path parent = path.parent_path();
    // Parents first. The comparison stops at the root, whose parent is the root itself.
    if (!parent.empty() && parent != path) CreateDirectory(parent);
    // EEXIST is accepted when a folder is there now: another process may have made it, or a path
    // such as "a/b/" had its folder created by the call for the parent "a/b".
    if (::mkdir(path.c_str(), kFolderMode) != 0 && !(errno == EEXIST && Exists(path)))
        throw IOError(Why("Cannot create folder", path));
}

}  // namespace engine
