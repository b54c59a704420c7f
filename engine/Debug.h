#pragma once
// The debug log.
//
// Rules:
// - Three levels: Info (Log), Warning, Error. Every entry goes to the installed sink; the default
//   sink writes "[level] message" lines to standard error.
// - Thread-safe (platform layers may log from their worker threads).
// - LogCapture installs a capturing sink for its lifetime (tests) and restores the earlier one.
// - Exceptions that end an engine call are logged with LogException: an Error entry with the
//   context, the exception's type name and its message.

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    static void LogException(std::string_view context, const std::exception& error);
    static void LogException(std::string_view context, std::exception_ptr error);
    // Returns the sink that was installed before.
    static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

class LogCapture : public LogSink {
public:
    // echo: also pass every entry on to the sink that was installed before.
    explicit LogCapture(bool echo = false);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> entries() const;
    std::vector<std::string> messages() const;
    std::vector<std::string> messages(LogLevel level) const;
    // Any entry whose message contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    struct Forwarder;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    std::shared_ptr<LogSink> previous_;
    std::shared_ptr<Forwarder> self_;
    bool echo_;
};

// "Main" for tindrel1::Main, "SingletonMono" for SingletonMono<X>: the short type name.
std::string ShortTypeName(const std::type_info& type);
// The full readable type name ("tindrel1::Main").
std::string TypeName(const std::type_info& type);

}  // namespace engine
