#include "engine/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Clock.h"

namespace engine {

namespace {

std::string Why(const std::string& what, const std::filesystem::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError(Why("Cannot open", path));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw IOError(Why("Cannot read", path));
    return text.str();
}

void File::WriteAllText(const std::filesystem::path& path, const std::string& text) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path temp =
        path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw IOError(Why("Cannot write", path));
    const char* data = text.data();
    std::size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        if (ok) errno = savedErrno;
        const std::string message = Why("Cannot write", path);
        ::unlink(temp.c_str());
        throw IOError(message);
    }
    SyncFolder(path.parent_path());
}

void File::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw IOError(Why("Cannot delete", path));
}

DateTime File::GetLastWriteTime(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw IOError(Why("Cannot read the time of", path));
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    const std::int64_t ticks = kUnixEpochTicks + static_cast<std::int64_t>(st.st_mtim.tv_sec) * TimeSpan::TicksPerSecond +
                               st.st_mtim.tv_nsec / 100;
    return DateTime::FromTicks(ticks) + TimeSpan::FromSeconds(Clock::Current().UtcOffsetSeconds());
}

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && !Exists(path)) throw IOError("Cannot create folder \"" + path.string() + "\": " + ec.message());
}

}  // namespace engine
