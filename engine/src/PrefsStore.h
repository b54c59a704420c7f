#pragma once
// The preference file behind PlayerPrefs (internal).

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PrefsStore {
public:
    explicit PrefsStore(std::filesystem::path file);

    const nlohmann::json* Find(const std::string& key) const;
    void Set(const std::string& key, nlohmann::json value);
    void Erase(const std::string& key);
    void Clear();

private:
    void Persist(nlohmann::json next);
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
