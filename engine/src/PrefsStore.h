#pragma once
// The preference file behind PlayerPrefs (internal).
//
// - The store holds at most kMaxDepth levels of nesting and kMaxBytes of file text: a file beyond
//   either is treated as damaged, and a write that would pass the size is refused
//   (std::length_error), so every file the store writes it can read again.
// - A change is made in place and undone when the file cannot be written: no copy of the store.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PrefsStore {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxBytes = 1u << 20;

    explicit PrefsStore(std::filesystem::path file);

    const nlohmann::json* Find(const std::string& key) const;
    void Set(const std::string& key, nlohmann::json value);
    void Erase(const std::string& key);
    void Clear();

private:
    // The store as read from the file; throws the reason when it cannot be used.
    static nlohmann::json Read(const std::filesystem::path& file);
    std::string Text() const;
    void Persist() const;
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
