#include "engine/PlayerPrefs.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "EngineImpl.h"
#include "PrefsStore.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {

std::string Stamp(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

PrefsStore& Store() {
    Engine::Impl& impl = CurrentImpl();
    if (!impl.prefs)
        impl.prefs = std::make_unique<PrefsStore>(std::filesystem::path(Application::persistentDataPath()) / "prefs.json");
    return *impl.prefs;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!File::Exists(file_)) return;
    std::string problem;
    try {
        nlohmann::json doc = nlohmann::json::parse(File::ReadAllText(file_));
        if (doc.is_object()) {
            values_ = std::move(doc);
            return;
        }
        problem = "it is not a JSON object";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Keep the damaged file for inspection; never drop it silently.
    std::filesystem::path aside = file_;
    aside += ".damaged-" + Stamp(Clock::Current().Now());
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    Debug::LogWarning("The preference file " + file_.string() + " could not be read (" + problem + "); it was moved to " +
                      (ec ? std::string("(failed: ") + ec.message() + ")" : aside.string()) + " and preferences start empty");
}

const nlohmann::json* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

// Memory changes only once the file holds the new state: a failed write changes nothing.
void PrefsStore::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json next = values_;
    next[key] = std::move(value);
    Persist(std::move(next));
}

void PrefsStore::Erase(const std::string& key) {
    if (!values_.contains(key)) return;
    nlohmann::json next = values_;
    next.erase(key);
    Persist(std::move(next));
}

void PrefsStore::Clear() { Persist(nlohmann::json::object()); }

void PrefsStore::Persist(nlohmann::json next) {
    Directory::CreateDirectory(file_.parent_path());
    File::WriteAllText(file_, next.dump(1, '\t'));
    values_ = std::move(next);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    if (v && v->is_number_float()) return static_cast<float>(v->get<double>());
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
    if (std::isfinite(value))
        Store().Set(key, static_cast<double>(value));
    else
        Store().Set(key, nlohmann::json::object({{"float", std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"}}));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* v = Store().Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store().Erase(key); }

void PlayerPrefs::DeleteAll() { Store().Clear(); }

}  // namespace engine
