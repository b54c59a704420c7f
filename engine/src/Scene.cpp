/*
 * Finds objects by path and replaces the running scene. LoadScene only checks a name and records
 * it as pending; LoadSceneNow builds the new scene beside the old one, from a registered builder
 * or else a JSON file, then destroys the old objects, takes the new scene over and runs the awake
 * pass on its roots. A standard exception during the build is logged and leaves the old scene
 * running, which depends on that order.
 */
#include "engine/Scene.h"

#include <fstream>
#include <sstream>

#include "EngineImpl.h"
#include "engine/FileSystem.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // The pointers are borrowed; roots_ keeps the ownership.
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/UI/Panel" has lost its leading slash here, so the root must be named "UI" and "Panel" is
    // looked up below it. Without a slash, substr takes the whole path as the root name.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss does not end the search, since another root of the same name may hold the rest of
        // the path.
        if (GameObject* hit = r->FindChild(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

namespace {

std::filesystem::path SceneFile(const Engine::Impl& impl, const std::string& name) {
    return impl.options.assetsRoot / "Scenes" / (name + ".json");
}

bool SceneNameIsSafe(const std::string& name) {
    // Scene names are plain file names: no folders, no way out of the scenes folder.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

bool Known(const Engine::Impl& impl, const std::string& name) {
    // Registered names skip the file name check, and they win over a scene file of the same name
    // in LoadSceneNow.
    if (impl.sceneBuilders.count(name)) return true;
    std::error_code ec;
    // With the error_code form a file system error counts as an unknown scene instead of throwing.
    return SceneNameIsSafe(name) && std::filesystem::is_regular_file(SceneFile(impl, name), ec);
}

}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    Engine::Impl& impl = CurrentImpl();
    if (!Known(impl, name)) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it is not registered and has no scene file; the current "
                        "scene keeps running");
        return;
    }
    // A later call replaces a name that is still pending, so the last one wins.
    impl.pendingScene = name;
}

Scene& SceneManager::GetActiveScene() { return *CurrentImpl().scene; }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    CurrentImpl().sceneBuilders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Known(CurrentImpl(), name); }

bool Engine::Impl::LoadSceneNow(const std::string& name) {
    if (!Known(*this, name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered and has no scene file");
        return false;
    }
    // Build the new scene completely before the old one goes, so a broken file changes nothing.
    auto next = std::make_unique<Scene>(name);
    building = next.get();
    // The raised count keeps an Instantiate call inside a builder from running its awake pass
    // while the old scene is still active. Both ways out below must lower it and clear building,
    // which would otherwise point to a freed scene after a failure.
    ++buildDepth;
    try {
        auto builder = sceneBuilders.find(name);
        if (builder != sceneBuilders.end()) {
            builder->second(*next);
        } else {
            const auto path = SceneFile(*this, name);
            const nlohmann::json doc = nlohmann::json::parse(File::ReadAllText(path));
            if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
                throw std::runtime_error("a scene file needs an \"objects\" array");
            // One context serves all root nodes, so fixups run when the last object exists and may
            // refer to objects listed later in the file.
            LoadContext context(nullptr);
            ObjectBuilder objects(*next);
            for (const auto& node : doc["objects"]) objects.Build(node, nullptr, context);
            context.RunFixups();
        }
    } catch (const std::exception& e) {
        building = nullptr;
        --buildDepth;
        Debug::LogError("Scene '" + name + "' couldn't be loaded: " + e.what());
        return false;
    }
    building = nullptr;
    --buildDepth;

    DestroySceneObjects(*scene);
    destroyObjects.clear();
    destroyComponents.clear();
    scene = std::move(next);
    const auto roots = scene->GetRootGameObjects();
    // An awake pass may destroy another root, so each one is held by Ref and checked just before
    // its turn; a raw pointer could dangle.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* o = r.get()) RunAwakePass(o);
    return true;
}

}  // namespace engine
