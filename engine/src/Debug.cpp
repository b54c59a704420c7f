/*
 * Sends log messages to one replaceable sink, which is standard error until another is set. The
 * Log functions and both LogException() overloads end in Debug::Write(), which passes an entry to
 * the sink of that moment. LogCapture installs itself as the sink for its lifetime, records
 * entries for later queries and can echo them to the sink it replaced. The type name helpers make
 * C++ type names readable for messages.
 */
#include "engine/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

class StderrSink : public LogSink {
public:
    void Write(const LogEntry& e) override {
        // Indexed by the numeric value of LogLevel, so the order must match that enum.
        static const char* names[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(e.level)], e.message.c_str());
    }
};

std::mutex g_sinkMutex;
std::shared_ptr<LogSink>& SinkSlot() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StderrSink>();
    return sink;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    // Holding its own shared pointer keeps the sink alive if another thread replaces it meanwhile.
    // Writing outside the lock lets a sink log or call SetSink() without deadlocking.
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(g_sinkMutex);
        sink = SinkSlot();
    }
    // A null sink is allowed and discards the message.
    if (sink) sink->Write(LogEntry{level, std::string(message)});
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::LogException(std::string_view context, const std::exception& error) {
    LogError(std::string(context) + ": " + TypeName(typeid(error)) + ": " + error.what());
}

// Rethrowing is how the type behind an exception_ptr is found, so the pointer must not be null.
void Debug::LogException(std::string_view context, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(context, e);
    } catch (...) {
        LogError(std::string(context) + ": unknown exception");
    }
}

// Returns the replaced sink so that the caller can put it back later.
std::shared_ptr<LogSink> Debug::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(g_sinkMutex);
    return std::exchange(SinkSlot(), std::move(sink));
}

// Gives Debug a shared pointer to hold without sharing ownership of the LogCapture itself, which
// it reaches through a plain pointer.
struct LogCapture::Forwarder : LogSink {
    explicit Forwarder(LogCapture* c) : capture(c) {}
    void Write(const LogEntry& e) override { capture->Write(e); }
    LogCapture* capture;
};

LogCapture::LogCapture(bool echo) : self_(std::make_shared<Forwarder>(this)), echo_(echo) {
    previous_ = Debug::SetSink(self_);
}

// Restores the sink found at construction, so nested captures must end in reverse order of their
// creation.
LogCapture::~LogCapture() { Debug::SetSink(previous_); }

void LogCapture::Write(const LogEntry& entry) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    // Echoes after the lock is released, so the previous sink may query this capture while it
    // writes.
    if (echo_ && previous_) previous_->Write(entry);
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. If it fails, the raw
    // name is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = TypeName(type);
    // Drop template arguments, then every enclosing namespace or class.
    std::string base;
    // Template arguments go first because they may contain "::" themselves:
    // "engine::Box<game::Item>" becomes "engine::Box" and then "Box", where a search of the full
    // name would give "Item>".
    int depth = 0;
    for (char ch : full) {
        if (ch == '<') ++depth;
        if (depth == 0) base += ch;
        // Lowered after the append test, so the closing bracket is dropped too.
        if (ch == '>') --depth;
    }
    const std::size_t colon = base.rfind("::");
    return colon == std::string::npos ? base : base.substr(colon + 2);
}

}  // namespace engine
