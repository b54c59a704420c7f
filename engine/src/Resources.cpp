/*
 * Loads templates and text from the Resources folder below the assets root and puts copies of
 * templates into a scene. LoadTemplate parses a file once and shares the result through the
 * engine's cache. Instantiate builds a copy with ObjectBuilder, runs its fixups and then the awake
 * pass, or removes the copy if building throws.
 */
#include "engine/Resources.h"

#include "EngineImpl.h"
#include "engine/FileSystem.h"

namespace engine {

namespace {

// Resource paths are relative and stay inside the resources folder.
bool PathIsSafe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The <= lets the loop see the empty part after a trailing slash: for "ui/" start becomes 3,
    // equal to the size, and the path is refused. "ui/button" passes, while "ui//button" and
    // "ui/../x" fail.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::filesystem::path ResourceFile(const std::string& path, const char* extension) {
    return CurrentImpl().options.assetsRoot / "Resources" / (path + extension);
}

}  // namespace

std::filesystem::path Resources::AssetsRoot() { return CurrentImpl().options.assetsRoot; }

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    Engine::Impl& impl = CurrentImpl();
    // Entries are added only after the checks below, so a hit needs neither a path check nor a
    // look at the disk.
    if (auto it = impl.templates.find(path); it != impl.templates.end()) return it->second;
    if (!PathIsSafe(path)) throw MissingResourceError("Resource path is not valid: \"" + path + "\"");
    const auto file = ResourceFile(path, ".json");
    if (!File::Exists(file)) throw MissingResourceError("No template at resource path \"" + path + "\"");
    std::shared_ptr<nlohmann::json> data;
    try {
        data = std::make_shared<nlohmann::json>(nlohmann::json::parse(File::ReadAllText(file)));
    } catch (const std::exception& e) {
        throw MissingResourceError("Template at resource path \"" + path + "\" cannot be read: " + e.what());
    }
    if (!data->is_object()) throw MissingResourceError("Template at resource path \"" + path + "\" is not an object");
    auto result = std::make_shared<const Template>(path, std::move(data));
    impl.templates.emplace(path, result);
    return result;
}

std::string Resources::LoadText(const std::string& path) {
    if (!PathIsSafe(path)) throw MissingResourceError("Resource path is not valid: \"" + path + "\"");
    // When both files exist the .json one wins; its text is returned unparsed.
    for (const char* ext : {".json", ".txt"}) {
        const auto file = ResourceFile(path, ext);
        if (File::Exists(file)) return File::ReadAllText(file);
    }
    throw MissingResourceError("No text asset at resource path \"" + path + "\"");
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
    Engine::Impl& impl = CurrentImpl();
    Scene& scene = parent ? parent->scene() : impl.targetScene();
    LoadContext context(nullptr);
    auto& siblings = parent ? EngineAccess::Children(*parent) : EngineAccess::Roots(scene);
    // New objects go at the end of the list, so the old size marks where a failed copy starts:
    // with 3 siblings before, the catch block erases from index 3 on.
    const std::size_t before = siblings.size();
    GameObject* root = nullptr;
    ++impl.buildDepth;
    try {
        root = ObjectBuilder(scene).Build(source.data(), parent, context);
        context.SetRoot(root);
        context.RunFixups();
    } catch (...) {
        --impl.buildDepth;
        // Nothing of a half-built copy stays behind; its creation steps never ran.
        if (siblings.size() > before)
            siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(before), siblings.end());
        throw;
    }
    --impl.buildDepth;
    // Lowered before this test, so only the outermost build sees 0. A call made while a scene is
    // being built leaves the awake pass to LoadSceneNow, which runs it once the whole scene is in
    // place.
    if (impl.buildDepth == 0 && root->activeInHierarchy()) impl.RunAwakePass(root);
    return root;
}

}  // namespace engine
