#pragma once
// Object templates and text assets from <assets>/Resources.
//
// Rules:
// - A template path "Prefabs/UI/Button1" is the file <assets>/Resources/Prefabs/UI/Button1.json,
//   holding one object in the object format of assets/README.md. Templates are parsed once and
//   cached for the engine's life.
// - A text asset path "JSdata/BuildJson" is <assets>/Resources/JSdata/BuildJson.json, else .txt;
//   the text is returned unchanged.
// - A missing or unreadable resource throws MissingResourceError naming the path (which ends the
//   calling step, and is logged there).
// - Instantiate() builds the tree as the last child of parent (nullptr: a root of the current
//   scene); its creation steps run once the whole copy exists, when the parent is active.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class MissingResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Template {
public:
    Template(std::string path, std::shared_ptr<const nlohmann::json> data)
        : path_(std::move(path)), data_(std::move(data)) {}
    const std::string& path() const { return path_; }
    const nlohmann::json& data() const { return *data_; }

private:
    std::string path_;
    std::shared_ptr<const nlohmann::json> data_;
};

class Resources {
public:
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    static std::string LoadText(const std::string& path);
    static std::filesystem::path AssetsRoot();
};

GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);

}  // namespace engine
