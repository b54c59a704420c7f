#pragma once
// Scenes.
//
// Rules:
// - A scene name is known when it was registered in code (RegisterScene) or when the file
//   <assets>/Scenes/<name>.json exists (format: assets/README.md).
// - LoadScene(name) is single-mode and deferred to the end of the frame (after deferred
//   destruction). The old scene's objects are then all destroyed (destruction steps run), the new
//   scene is built and its creation steps run; first-frame steps follow in the next frame.
//   Static data of the game survives. Several requests in one frame: the last one wins.
// - An unknown name logs an error naming it and the current scene keeps running.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    // A root of this scene by path ("Canvas/MainPanel"), inactive objects too.
    GameObject* FindByPath(std::string_view path) const;

private:
    friend class GameObject;
    friend struct EngineAccess;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void LoadScene(const std::string& name);
    static Scene& GetActiveScene();
    // A scene built by code (tests, tools); replaces a file of the same name.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
};

}  // namespace engine
