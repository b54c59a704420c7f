/*
 * Keeps preferences as one JSON object in memory and writes the whole of it to prefs.json on each
 * change. The PlayerPrefs calls go through Store(), which holds one PrefsStore per engine; lookups
 * read memory, while changes alter values_ first, then call Persist, and put the old state back if
 * that throws. Getters check the stored JSON type, so a key saved as one type and read as another
 * gives the caller's default.
 */
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "EngineImpl.h"
#include "PrefsStore.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {

// Zero-padded fields, largest unit first, make the stamps sort by time as plain text.
std::string Stamp(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

PrefsStore& Store() {
    Engine::Impl& impl = CurrentImpl();
    // Created on the first preference call, because the constructor reads the file and may move it
    // aside.
    if (!impl.prefs)
        impl.prefs =
            std::make_unique<PrefsStore>(std::filesystem::path(Application::persistentDataPath()) / "prefs.json");
    return *impl.prefs;
}

}  // namespace

namespace {

// Why a preference file cannot be used; thrown while reading it.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

nlohmann::json PrefsStore::Read(const std::filesystem::path& file) {
    // Deeper nesting is refused while parsing (depth counts from 0 at the outer value): nothing
    // would read it, and copying or writing a deep tree recurses once per level.
    const nlohmann::json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Throwing ends the parse at once; returning false would only drop the value and go on
        // parsing.
        if (depth >= kMaxDepth) throw Unusable("it is nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    };
    nlohmann::json doc = nlohmann::json::parse(File::ReadAllText(file, kMaxBytes), limit);
    if (!doc.is_object()) throw Unusable("it is not a JSON object");
    return doc;
}

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    // No file is the normal first start: values_ stays empty and nothing is written until the
    // first change.
    if (!File::Exists(file_)) return;
    std::string problem;
    try {
        values_ = Read(file_);
        // A file under the cap can grow when written back, because Text() indents: {"a":1,"b":2}
        // goes from 13 to 20 bytes. Such a store would be over the limit from the start, so it is
        // turned away here.
        if (Text().size() <= kMaxBytes) return;
        problem = "it is larger than " + std::to_string(kMaxBytes) + " bytes when written";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Needed for the size case too, where values_ was already filled.
    values_ = nlohmann::json::object();
    // Keep the damaged file for inspection; never drop it silently.
    std::filesystem::path aside = file_;
    aside += ".damaged-" + Stamp(Clock::Current().Now());
    std::error_code ec;
    // The error_code form keeps a failed rename from throwing out of the constructor; the warning
    // then carries its message.
    std::filesystem::rename(file_, aside, ec);
    Debug::LogWarning("The preference file " + file_.string() + " could not be read (" + problem +
                      "); it was moved to " + (ec ? std::string("(failed: ") + ec.message() + ")" : aside.string()) +
                      " and preferences start empty");
}

// The pointer leads into values_ and must not be kept across a change; the getters copy the value
// out at once.
const nlohmann::json* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

// The change is undone when the file does not take it: memory always matches the file.
void PrefsStore::Set(const std::string& key, nlohmann::json value) {
    std::optional<nlohmann::json> before;
    // Moving avoids a copy and leaves a null under the key until the next line overwrites it. If
    // before stays empty the key is new, so the undo erases it instead of restoring a value.
    if (auto it = values_.find(key); it != values_.end()) before = std::move(*it);
    values_[key] = std::move(value);
    try {
        Persist();
    } catch (...) {
        if (before) values_[key] = std::move(*before);
        else values_.erase(key);
        throw;
    }
}

void PrefsStore::Erase(const std::string& key) {
    auto it = values_.find(key);
    // A missing key returns without touching the file.
    if (it == values_.end()) return;
    nlohmann::json before = std::move(*it);
    values_.erase(it);
    try {
        Persist();
    } catch (...) {
        values_[key] = std::move(before);
        throw;
    }
}

void PrefsStore::Clear() {
    nlohmann::json before = nlohmann::json::object();
    // The swap keeps the old contents for the undo without copying them. The file is not deleted
    // but rewritten as an empty object.
    before.swap(values_);
    try {
        Persist();
    } catch (...) {
        values_.swap(before);
        throw;
    }
}

std::string PrefsStore::Text() const { return values_.dump(1, '\t'); }

void PrefsStore::Persist() const {
    const std::string text = Text();
    // Checked before the disk is touched, so a refused write leaves the file as it was. Exactly
    // kMaxBytes, 1048576 bytes, still passes.
    if (text.size() > kMaxBytes)
        throw std::length_error("The preference store would pass " + std::to_string(kMaxBytes) + " bytes; not written");
    Directory::CreateDirectory(file_.parent_path());
    File::WriteAllText(file_, text);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    // Only floating-point numbers count here: SetFloat stores a double, so 2 is written as 2.0 and
    // comes back as a float after a reload, while a key saved by SetInt gives the default.
    if (v && v->is_number_float()) return static_cast<float>(v->get<double>());
    // The object around the text keeps a stored NaN apart from the string "NaN" saved through
    // SetString.
    if (v && v->is_object() && v->contains("float") && (*v)["float"].is_string()) {
        const std::string text = (*v)["float"].get<std::string>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; those are stored as text and read back as such.
    if (std::isfinite(value)) Store().Set(key, static_cast<double>(value));
    else
        Store().Set(key, nlohmann::json::object({{"float", std::isnan(value) ? "NaN"
                                                           : value > 0       ? "Infinity"
                                                                             : "-Infinity"}}));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store().Erase(key); }

void PlayerPrefs::DeleteAll() { Store().Clear(); }

}  // namespace engine
