#pragma once
// The key-value preference store.
//
// Rules:
// - Stored in <persistent data folder>/prefs.json as one JSON object; a key holds an int, a float
//   or a string, and a getter of another type reads the default.
// - Every write (Set*, DeleteKey, DeleteAll) reaches the disk before it returns, atomically
//   (temporary file, fsync, rename), so a crash never loses or half-writes the file.
// - A file that cannot be read as such an object, or that passes the store's limits (32 levels
//   of nesting, 1 MiB of text), is moved aside to prefs.json.damaged-<stamp> with a warning in
//   the debug log; the store then starts empty. It is never silently dropped. A write that
//   would take the file past 1 MiB throws std::length_error and changes nothing.
// - The file is read on first use after the data folder is set or changed.

#include <string>

namespace engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every write is already on disk; kept for callers written against the usual interface.
    static void Save() {}
};

}  // namespace engine
